/*
 * Checks what is told of a listed holiday: the text of its line, the parts of its rule and, for a
 * substitute or a citizens' holiday, the days that bring it about. Each test puts a
 * HolidayListings over a RuleFile; the first two take a holiday from it by line and date and pass
 * both to ExplainHoliday. The last test asks the listings for the next holiday, which may lie in a
 * later year.
 */
#include "calendar/holiday_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/holiday_reason_fixture.h"

namespace twnalo {
namespace {

using namespace std::chrono;
using holiday_reason_test::holiday_at;
using holiday_reason_test::kRules;

// A substitute day is traced back over holidays without a gap to a Sunday that is a holiday
// itself: from 6 May 2026 over the 5th and the 4th to Sunday the 3rd. From 21 July 2026 the way
// leads over Monday the 20th to Sunday the 19th, which is none, so the rule alone is left. A
// citizens' holiday needs a holiday on both sides: 22 September 2026 has the 21st and the 23rd,
// while the 24th has nothing on the 25th.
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
        // Made anew for each row, so no row leans on years that an earlier one has already listed.
        HolidayListings listings(file);
        const HolidayExplanation e = ExplainHoliday(listings, holiday_at(listings, c.line, c.date));
        EXPECT_EQ(e.reason.kind, c.kind);
        const auto text = [&](const ListedHoliday& h) {
            // An empty name means that there is no such day; its date is not formatted, and the
            // result matches the empty string in the table.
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
    // One object serves all rows, which ask for 2026, then 1990, 2019 and 2026 again: years need
    // not come in order.
    HolidayListings listings(file);
    struct Case {
        std::int64_t line;
        year_month_day date;
        std::string text;
        Form form;
        // The day is that of the date asked about, also where the rule does not name one: w3d2 in
        // July 2026 gives 20.
        unsigned month, day;
        // Set for kNthWeekday alone. The rule w1d9 does give a date, 5 January 2026, but its form
        // is kOther and both numbers stay 0.
        int nth, weekday;
        std::int32_t first;
        // Empty for a line without a last year.
        std::optional<std::int32_t> last;
    };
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

// The date itself does not count: asked from 20 July 2026, which is 海の日, the answer is 元日 of 2027.
// With 2026 as the last year the search ends before it gets there.
TEST(HolidayListings, NextAfterLooksIntoLaterYearsUpToTheLast)
{
    const RuleFile file("海の日,7,w3d2,2003,\n元日,1,d1,1949,\n二つ目,1,d1,2000,\nonce,3,d3,2030,2030\n");
    HolidayListings listings(file);
    const auto next = [&](year_month_day date, std::int32_t last) {
        const auto h = listings.NextAfter(date, last);
        return h ? h->name + " " + std::to_string(static_cast<int>(h->date.year())) : std::string("none");
    };
    EXPECT_EQ(next(2026y / 5 / 7, 2099), "海の日 2026");
    EXPECT_EQ(next(2026y / 7 / 20, 2099), "元日 2027");  // the first of a day's two, in file order
    EXPECT_EQ(next(2026y / 7 / 20, 2026), "none");
    // Nothing follows 31 December within 2029, and 元日 of 2030 lies past the last year allowed.
    EXPECT_EQ(next(2029y / 12 / 31, 2029), "none");
}

}  // namespace
}  // namespace twnalo
