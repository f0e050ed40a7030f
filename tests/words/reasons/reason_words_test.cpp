/*
 * Checks the words that explain a holiday, in English and Japanese. Each case names a holiday by
 * its line in the rule file and its date; holiday_at finds it in the listings, ExplainHoliday
 * works out its rule and reason, and the word functions turn these into text. The first test
 * checks rule and reason apart in both languages, the second the whole Japanese text with the
 * file's name and line.
 */
#include "words/reasons/reason_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calendar/holiday_reason_fixture.h"

namespace twnalo {
namespace {

using namespace std::chrono;
using holiday_reason_test::holiday_at;
using holiday_reason_test::kRules;

// The same explanation in both languages: the English day always with its
// year, the Japanese one with it only where it is not the holiday's.
TEST(ReasonWords, SayTheRuleAndTheReasonInEitherLanguage)
{
    const RuleFile file(kRules + "odd,1,w1d9,2000,\n");
    struct Case {
        const char* what;
        std::int64_t line;
        year_month_day date;
        std::string rule_en, reason_en, rule_ja, reason_ja;
    };
    // An empty reason is expected where the rule alone explains the day. The substitute of 2
    // January 2029 stands for a day in 2028, so its Japanese reason carries the year; the
    // citizens' holiday has neighbours in its own year, so theirs is left out. A rule that cannot
    // be put into words is quoted as written.
    const Case cases[] = {
        {"a substitute for a day of the year before", 3, 2029y / 1 / 2, "2 January, in 2029 only",
         "in place of 大晦日 (2028-12-31, a Sunday)", "1月2日、2029年のみ", "大晦日 (2028年12月31日 日曜日) の振替休日"},
        {"a citizens' holiday", 20, 2026y / 9 / 22, "22 September, in 2026 only",
         "a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)", "9月22日、2026年のみ",
         "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日"},
        {"an n-th weekday, no end", 19, 2026y / 9 / 21, "the third Monday of September, every year from 2003", "",
         "9月の第3月曜日、2003年から毎年", ""},
        {"a fixed day with an end", 23, 1990y / 9 / 15, "15 September, every year from 1966 to 2002", "",
         "9月15日、1966年から2002年まで毎年", ""},
        {"the equinox", 22, 2026y / 9 / 23, "the autumnal equinox day by the equinox formula, every year from 1948", "",
         "秋分日 (計算式による)、1948年から毎年", ""},
        {"a day rule of no usual numbers", 26, 2026y / 1 / 5, "the day rule 'w1d9' in January, every year from 2000",
         "", "1月、日の規則 w1d9、2000年から毎年", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HolidayListings listings(file);
        const HolidayExplanation e = ExplainHoliday(listings, holiday_at(listings, c.line, c.date));
        // The holiday's own year, against which the Japanese words decide whether a date needs its
        // year.
        const std::int32_t year = static_cast<int>(c.date.year());
        EXPECT_EQ(RuleWords(e.rule, UiLanguage::kEnglish), c.rule_en);
        EXPECT_EQ(ReasonWords(e.reason, year, UiLanguage::kEnglish), c.reason_en);
        EXPECT_EQ(RuleWords(e.rule, UiLanguage::kJapanese), c.rule_ja);
        EXPECT_EQ(ReasonWords(e.reason, year, UiLanguage::kJapanese), c.reason_ja);
    }
}

TEST(HolidayReasonTextJa, SaysTheLineTheRuleAndTheReason)
{
    const RuleFile file(kRules);
    struct Case {
        std::int64_t line;
        year_month_day date;
        std::string text;
    };
    const Case cases[] = {
        {20, 2026y / 9 / 22,
         "Nalo_ja.csv 20 行: 国民の休日,9,d22,2026,2026\n9月22日、2026年のみ\n"
         "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日"},
        {15, 2026y / 5 / 6,
         "Nalo_ja.csv 15 行: 振替休日,5,d6,2026,2026\n5月6日、2026年のみ\n憲法記念日 (5月3日 日曜日) の振替休日"},
        {3, 2029y / 1 / 2,
         "Nalo_ja.csv 3 行: 振替休日,1,d2,2029,2029\n1月2日、2029年のみ\n大晦日 (2028年12月31日 日曜日) の振替休日"},
        {10, 2026y / 5 / 3, "Nalo_ja.csv 10 行: 憲法記念日,5,d3,1949,\n5月3日、1949年から毎年"},
        {19, 2026y / 9 / 21, "Nalo_ja.csv 19 行: 敬老の日,9,w3d2,2003,\n9月の第3月曜日、2003年から毎年"},
        {23, 1990y / 9 / 15, "Nalo_ja.csv 23 行: 敬老の日,9,d15,1966,2002\n9月15日、1966年から2002年まで毎年"},
        {22, 2026y / 9 / 23, "Nalo_ja.csv 22 行: 秋分の日,9,eqx,1948,\n秋分日 (計算式による)、1948年から毎年"},
        {16, 2026y / 6 / 1, "Nalo_ja.csv 16 行: 振替休日,6,d1,2026,2026\n6月1日、2026年のみ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Fresh listings for each case, so no result can rest on the years an earlier case looked
        // at.
        HolidayListings listings(file);
        EXPECT_EQ(HolidayReasonTextJa(ExplainHoliday(listings, holiday_at(listings, c.line, c.date)), "Nalo_ja.csv"),
                  c.text);
    }
}

}  // namespace
}  // namespace twnalo
