/*
 * Checks how a listed holiday is explained: ExplainHoliday gives its line, its rule and, for a
 * substitute or citizens' holiday, the neighbouring holidays that caused it, and
 * HolidayReasonTextJa puts that into Japanese. The tests wrap a RuleFile in HolidayListings, which
 * gives the listing of a year through Of and the next holiday through NextAfter. The holiday to
 * explain is fetched by holiday_at, so a row names just a line and a date. Neighbours may lie in
 * the year before, which is why the listings are passed along with the holiday.
 */
#include "calendar/holiday_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/holiday_reason_ja.h"

namespace twnalo {
namespace {

using namespace std::chrono;

// A few years of the national holidays, and days of a user's own.
const std::string kRules =
    "元日,1,d1,1949,\n"                        // 1
    "振替休日,1,d2,2023,2023\n"                 // 2: 1 January 2023 is a Sunday
    "振替休日,1,d2,2029,2029\n"                 // 3: after a Sunday in the year before
    "国民の休日,1,d1,2031,2031\n"               // 4: between years
    "正月二日,1,d2,2031,2031\n"                 // 5
    "昭和の日,4,d29,2007,\n"                    // 6
    "国民の休日,4,d30,2019,2019\n"              // 7
    "即位の日,5,d1,2019,2019\n"                 // 8
    "国民の休日,5,d2,2019,2019\n"               // 9
    "憲法記念日,5,d3,1949,\n"                   // 10
    "みどりの日,5,d4,2007,\n"                   // 11
    "こどもの日,5,d5,1949,\n"                   // 12
    "振替休日,5,d6,2008,2008\n"                 // 13: みどりの日 on Sunday 4 May
    "振替休日,5,d6,2019,2019\n"                 // 14: こどもの日 on Sunday 5 May
    "振替休日,5,d6,2026,2026\n"                 // 15: 憲法記念日 on Sunday 3 May
    "振替休日,6,d1,2026,2026\n"                 // 16: a user's line: 31 May is no holiday
    "海の日,7,w3d2,2003,\n"                     // 17
    "振替休日,7,d21,2026,2026\n"                // 18: a Monday holiday, then a Sunday that is none
    "敬老の日,9,w3d2,2003,\n"                   // 19
    "国民の休日,9,d22,2026,2026\n"              // 20
    "国民の休日,9,d24,2026,2026\n"              // 21: a user's line: 25 September is no holiday
    "秋分の日,9,eqx,1948,\n"                    // 22
    "敬老の日,9,d15,1966,2002\n"                // 23
    "大晦日,12,d31,2028,2028\n"                 // 24: a Sunday
    "大晦日,12,d31,2030,2030\n";                // 25

ListedHoliday holiday_at(HolidayListings& listings, std::int64_t line, year_month_day date)
{
    for (const ListedHoliday& h : listings.Of(static_cast<int>(date.year())).holidays()) {
        if (h.line_number == line && h.date == date) {
            return h;
        }
    }
    ADD_FAILURE() << "line " << line << " lists no such day";
    return {};
}

TEST(ExplainHoliday, FindsWhatMakesASubstituteOrACitizensHoliday)
{
    using Kind = HolidayReason::Kind;
    struct Case {
        const char* what;
        std::int64_t line;
        year_month_day date;
        Kind kind;
        std::string first;  // "<name> <yyyy-mm-dd>", empty for none
        std::string second;
    };
    // A substitute is expected to lead back through unbroken holidays to a Sunday that is one
    // itself: 6 May 2026 goes over the 5th and 4th to Sunday the 3rd. From 21 July 2026 the 20th
    // is a holiday but Sunday the 19th is not, so the rule stands alone. A citizens' holiday needs
    // a holiday on both sides; 24 September 2026 has one on the 23rd and none on the 25th.
    const Case cases[] = {
        {"the Sunday just before", 14, 2019y / 5 / 6, Kind::kSubstitute, "こどもの日 2019-05-05", ""},
        {"a Sunday three days before, holidays between", 15, 2026y / 5 / 6, Kind::kSubstitute,
         "憲法記念日 2026-05-03", ""},
        {"a Sunday two days before", 13, 2008y / 5 / 6, Kind::kSubstitute, "みどりの日 2008-05-04", ""},
        {"New Year's Day on a Sunday", 2, 2023y / 1 / 2, Kind::kSubstitute, "元日 2023-01-01", ""},
        {"the Sunday of the year before", 3, 2029y / 1 / 2, Kind::kSubstitute, "大晦日 2028-12-31", ""},
        {"a user's substitute day after a Sunday that is none", 16, 2026y / 6 / 1, Kind::kRuleOnly, "", ""},
        {"a working Sunday before the holiday before it", 18, 2026y / 7 / 21, Kind::kRuleOnly, "", ""},
        {"between two holidays", 20, 2026y / 9 / 22, Kind::kCitizensDay, "敬老の日 2026-09-21",
         "秋分の日 2026-09-23"},
        {"between two days that are citizens' holidays themselves or not", 9, 2019y / 5 / 2, Kind::kCitizensDay,
         "即位の日 2019-05-01", "憲法記念日 2019-05-03"},
        {"between a day of the year before and one of this year", 4, 2031y / 1 / 1, Kind::kCitizensDay,
         "大晦日 2030-12-31", "正月二日 2031-01-02"},
        {"a user's citizens' day with no holiday after it", 21, 2026y / 9 / 24, Kind::kRuleOnly, "", ""},
        {"any other holiday: the rule alone", 10, 2026y / 5 / 3, Kind::kRuleOnly, "", ""},
    };
    const RuleFile file(kRules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New listings for each row, so that no row leans on a year an earlier one asked for.
        HolidayListings listings(file);
        const HolidayExplanation e = ExplainHoliday(listings, holiday_at(listings, c.line, c.date));
        EXPECT_EQ(e.reason.kind, c.kind);
        const auto text = [&](const ListedHoliday& h) {
            // A neighbour that does not apply has an empty name, which matches the empty string in
            // the table.
            if (h.name.empty()) return std::string();
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(h.date.year()),
                          static_cast<unsigned>(h.date.month()), static_cast<unsigned>(h.date.day()));
            return h.name + " " + date;
        };
        EXPECT_EQ(text(e.reason.first), c.first);
        EXPECT_EQ(text(e.reason.second), c.second);
    }
}

TEST(ExplainHoliday, GivesTheLineAndItsRule)
{
    using Form = DayRuleForm;
    const RuleFile file("# a comment\r\n元日,1,d1,1949,,New Year's Day\r\n海の日,7,w3d2,2003,\r\n"
                        "秋分の日,9,eqx,1948,\r\n敬老の日,9,d15,1966,2002\r\n即位の日,5,d1,2019,2019\r\n"
                        "odd,1,w1d9,2000,\r\n");
    // One set of listings serves all the rows here, which jump from 2026 back to 1990 and on to
    // 2019.
    HolidayListings listings(file);
    struct Case {
        std::int64_t line;
        year_month_day date;
        std::string text;
        Form form;
        // The day is the one the rule gives in that year: July 2026 begins on a Wednesday, so its
        // third Monday is the 20th.
        unsigned month, day;
        // Set for the n-th weekday form and 0 for the others; weekday 2 is Monday.
        int nth, weekday;
        std::int32_t first;
        std::optional<std::int32_t> last;
    };
    // The last row's w1d9 still gives a date, Monday 5 January 2026, but counts as kOther, with
    // nth and weekday left at 0.
    const Case cases[] = {
        {2, 2026y / 1 / 1, "元日,1,d1,1949,,New Year's Day", Form::kFixedDay, 1, 1, 0, 0, 1949, std::nullopt},
        {3, 2026y / 7 / 20, "海の日,7,w3d2,2003,", Form::kNthWeekday, 7, 20, 3, 2, 2003, std::nullopt},
        {4, 2026y / 9 / 23, "秋分の日,9,eqx,1948,", Form::kEquinox, 9, 23, 0, 0, 1948, std::nullopt},
        {5, 1990y / 9 / 15, "敬老の日,9,d15,1966,2002", Form::kFixedDay, 9, 15, 0, 0, 1966, 2002},
        {6, 2019y / 5 / 1, "即位の日,5,d1,2019,2019", Form::kFixedDay, 5, 1, 0, 0, 2019, 2019},
        {7, 2026y / 1 / 5, "odd,1,w1d9,2000,", Form::kOther, 1, 5, 0, 0, 2000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HolidayExplanation e = ExplainHoliday(listings, holiday_at(listings, c.line, c.date));
        EXPECT_EQ(e.line, c.text);
        EXPECT_EQ(e.rule.form, c.form);
        EXPECT_EQ(e.rule.month, c.month);
        EXPECT_EQ(e.rule.day, c.day);
        EXPECT_EQ(e.rule.nth, c.nth);
        EXPECT_EQ(e.rule.weekday, c.weekday);
        EXPECT_EQ(e.rule.first_year, c.first);
        EXPECT_EQ(e.rule.last_year, c.last);
    }
}

TEST(HolidayListings, NextAfterLooksIntoLaterYearsUpToTheLast)
{
    const RuleFile file("海の日,7,w3d2,2003,\n元日,1,d1,1949,\n二つ目,1,d1,2000,\nonce,3,d3,2030,2030\n");
    HolidayListings listings(file);
    // Gives name and year, enough to tell the rules apart and to see whether the search went into
    // a later year.
    const auto next = [&](year_month_day date, std::int32_t last) {
        const auto h = listings.NextAfter(date, last);
        return h ? h->name + " " + std::to_string(static_cast<int>(h->date.year())) : std::string("none");
    };
    EXPECT_EQ(next(2026y / 5 / 7, 2099), "海の日 2026");
    // The search starts after the date given: 20 July 2026 is itself a holiday and is passed over.
    EXPECT_EQ(next(2026y / 7 / 20, 2099), "元日 2027");  // the first of a day's two, in file order
    // With 2026 as the last year the same search finds none, since no rule gives a later day in
    // it.
    EXPECT_EQ(next(2026y / 7 / 20, 2026), "none");
    EXPECT_EQ(next(2029y / 12 / 31, 2029), "none");
}

TEST(HolidayReasonTextJa, SaysTheLineTheRuleAndTheReason)
{
    const RuleFile file(kRules);
    struct Case {
        std::int64_t line;
        year_month_day date;
        std::string text;
    };
    // The first line gives the file name, the line number and the line, the second the day and its
    // years, and a third follows when there is a reason. A neighbour in the same year is written
    // without the year, one in another year with it, as 31 December 2028 is for 2 January 2029.
    // Equal first and last years read as that year alone.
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
        HolidayListings listings(file);
        // The file name is just a label that heads the text; the rules come from kRules.
        EXPECT_EQ(HolidayReasonTextJa(ExplainHoliday(listings, holiday_at(listings, c.line, c.date)), "Nalo_ja.csv"),
                  c.text);
    }
}

}  // namespace
}  // namespace twnalo
