/*
 * Asks why a date is a holiday, against two small rule files held in memory. A date with holidays
 * gets one explanation per holiday, in the order of the files, and no next holiday. A date without
 * any gets the next one instead, searched through the end of the following year.
 */
#include "calendar/why_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;

// Each holiday comes from its own file; a day without one looks ahead in
// every file for the earliest next holiday, the first file's on a tie.
TEST(AnswerWhy, ExplainsEachHolidayFromItsFileAndFindsTheEarliestNext)
{
    const RuleFile main("憲法記念日,5,d3,1949,2149\nこどもの日,5,d5,1949,2149\n");
    const RuleFile added("創立記念日,5,d5,2020,2149\n会社の日,5,d7,2026,2026\n前夜,5,d4,2027,2149\n");
    std::vector<NamedListings> files = {{"main.csv", HolidayListings(main)},
                                        {"added.csv", HolidayListings(added)}};

    const WhyAnswer both = AnswerWhy(files, year{2026} / May / 5);
    ASSERT_EQ(both.holidays.size(), 2u);
    EXPECT_EQ(both.holidays[0].file, "main.csv");
    EXPECT_EQ(both.holidays[0].explanation.holiday.name, "こどもの日");
    EXPECT_EQ(both.holidays[1].file, "added.csv");
    EXPECT_EQ(both.holidays[1].explanation.line, "創立記念日,5,d5,2020,2149");
    EXPECT_FALSE(both.next);

    struct Case {
        const char* what;
        year_month_day date;
        std::optional<year_month_day> next;
    };
    // From 2026-05-08 neither file has a day left that year, so 2027 decides: May 3 in the main
    // file comes before May 4 in the added one. The search may run past 2099, but from 2150 it
    // finds nothing, because the rules end in 2149.
    const Case cases[] = {
        {"the next in the added file", year{2026} / May / 6, year{2026} / May / 7},
        {"the next in the main file, a later year", year{2026} / May / 8, year{2027} / May / 3},
        {"the earliest of two files", year{2027} / May / 1, year{2027} / May / 3},
        {"the year after the last covered one", year{2099} / May / 8, year{2100} / May / 3},
        {"none by the year after the day's", year{2150} / May / 8, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WhyAnswer answer = AnswerWhy(files, c.date);
        EXPECT_TRUE(answer.holidays.empty());
        EXPECT_EQ(answer.date, c.date);
        // Presence is compared first, and fatally, so that the date below is read only from an
        // answer that has one.
        ASSERT_EQ(answer.next.has_value(), c.next.has_value());
        if (c.next) {
            EXPECT_EQ(answer.next->date, *c.next);
        }
    }
}

}  // namespace
}  // namespace twnalo
