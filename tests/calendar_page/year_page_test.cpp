/*
 * Checks the model of a year's page that the HTML and SVG are written from: where each day stands,
 * its colour, the days off and the holidays listed by month. MakeYearPage takes a year and a list
 * of holidays and gives twelve months, each with its weeks of optional day cells; the tests look
 * into these directly or find a day with cell_of. Colour is not stored in the cell but worked out
 * by ColourOf from the holiday mark and the column.
 */
#include "calendar_page/year_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using twnalo::DayColour;
using twnalo::ListedHoliday;
using twnalo::MakeYearPage;
using twnalo::PageDay;

// Takes the year as well, since some tests need a holiday that lies outside the page's year.
ListedHoliday holiday(int y, unsigned m, unsigned d, std::string name)
{
    return {year{y} / month{m} / day{d}, std::move(name), 0};
}

// Where day d of month m stands: its week and column (0 = Sunday), or
// (-1, -1) when it is in no cell.
std::pair<int, int> cell_of(const twnalo::YearPage& page, unsigned m, unsigned d)
{
    // Months are counted from 0 in the page and from 1 in the calendar, so m must be 1 to 12.
    const auto& weeks = page.months[m - 1].weeks;
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        for (std::size_t c = 0; c < 7; ++c) {
            // A cell outside the month is empty and has to be tested before its day is read.
            if (weeks[w][c] && weeks[w][c]->day == d) {
                return {static_cast<int>(w), static_cast<int>(c)};
            }
        }
    }
    // No real cell has this value, so a missing day fails the comparison in a test instead of
    // passing as the first Sunday. It must not be used as an index.
    return {-1, -1};
}

// The holiday mark is weighed before the column: a marked day in column 6 is red, and the same
// column without the mark is blue.
TEST(YearPageTest, ColourOfADay)
{
    struct Case {
        const char* what;
        bool holiday;
        std::size_t column;
        DayColour colour;
    } cases[] = {
        {"a Monday", false, 1, DayColour::kPlain},
        {"a Friday", false, 5, DayColour::kPlain},
        {"a Sunday", false, 0, DayColour::kRed},
        {"a Saturday", false, 6, DayColour::kBlue},
        {"a holiday on a Wednesday", true, 3, DayColour::kRed},
        {"a holiday on a Saturday is red, not blue", true, 6, DayColour::kRed},
        {"a holiday on a Sunday", true, 0, DayColour::kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(twnalo::ColourOf(PageDay{1, c.holiday}, c.column), c.colour);
    }
}

// With the first day in column f, day d stands at place f + d - 1, counted by sevens. August 2026
// begins on a Saturday, so the 31st is at 6 + 30 = 36: week 5, column 1.
TEST(YearPageTest, WeeksBeginOnSundayAndEveryMonthHasSix)
{
    const twnalo::YearPage page = MakeYearPage(2026, {});
    struct Case {
        const char* what;
        unsigned month, day;
        std::pair<int, int> cell;
    } cases[] = {
        {"2026-01-01, a Thursday", 1, 1, {0, 4}},
        {"2026-01-31, a Saturday", 1, 31, {4, 6}},
        {"2026-02-01, a Sunday, opens the first week", 2, 1, {0, 0}},
        {"2026-02-28: February fills four weeks only", 2, 28, {3, 6}},
        {"2026-08-01, a Saturday", 8, 1, {0, 6}},
        {"2026-08-31 in a sixth week", 8, 31, {5, 1}},
        {"2026-12-31, a Thursday", 12, 31, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cell_of(page, c.month, c.day), c.cell);
    }
    // Months that need fewer weeks are filled up with empty ones; February 2026 needs four and
    // still has six.
    for (const auto& m : page.months) {
        SCOPED_TRACE(m.month);
        EXPECT_EQ(m.weeks.size(), twnalo::kWeeksShown);
    }
    // Nothing before the first day nor after the last.
    EXPECT_FALSE(page.months[1].weeks[4][0]);
    // The Wednesday before 1 January 2026 belongs to the year before and stays empty.
    EXPECT_FALSE(page.months[0].weeks[0][3]);
    // 2024 is a leap year: 29 February, a Thursday.
    EXPECT_EQ(cell_of(MakeYearPage(2024, {}), 2, 29), std::make_pair(4, 4));
}

// A common year has 52 weeks and one day, so 2026, which begins and ends on a Thursday, has 104
// weekend days. A holiday adds one only when it falls on a weekday and no other holiday has
// already taken that day.
TEST(YearPageTest, DaysOffAreWeekendsAndHolidaysEachDayOnce)
{
    struct Case {
        const char* what;
        std::int32_t year;
        std::vector<ListedHoliday> holidays;
        std::int64_t january, year_total;
    } cases[] = {
        {"no holiday: the weekends alone", 2026, {}, 9, 104},
        {"a leap year from a Saturday to a Sunday: 53 of each", 2000, {}, 10, 106},
        {"a holiday on a Thursday adds a day", 2026, {holiday(2026, 1, 1, "元日")}, 10, 105},
        {"a holiday on a Saturday adds none", 2026, {holiday(2026, 1, 3, "土曜の休み")}, 9, 104},
        {"two holidays on one day are one day off", 2026,
         {holiday(2026, 1, 1, "元日"), holiday(2026, 1, 1, "会社の休み")}, 10, 105},
        {"a holiday of another year is left out", 2026, {holiday(2025, 1, 1, "元日")}, 9, 104},
        {"the last covered day", 2099, {holiday(2099, 12, 31, "大晦日")}, 9, 105},
        {"the first covered day", 1900, {holiday(1900, 1, 1, "元日")}, 9, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const twnalo::YearPage page = MakeYearPage(c.year, c.holidays);
        EXPECT_EQ(page.year, c.year);
        EXPECT_EQ(page.months[0].days_off, c.january);
        EXPECT_EQ(page.days_off, c.year_total);
        // The year's total must agree with its months, so a holiday that is left out or counted
        // once has to be treated alike in both.
        std::int64_t sum = 0;
        for (const auto& m : page.months) {
            sum += m.days_off;
        }
        EXPECT_EQ(sum, page.days_off);
    }
}

// The input is out of order on purpose. Sorting by date must be stable: two holidays on 3 May keep
// the order they were given in, and 5 May, given first, comes last.
TEST(YearPageTest, HolidaysListedByDateInTheirMonthAndMarked)
{
    // As --also gives them: the main file's, then the added file's.
    const twnalo::YearPage page = MakeYearPage(2026, {holiday(2026, 5, 5, "こどもの日"), holiday(2026, 5, 3, "憲法記念日"),
                                                      holiday(2026, 12, 31, "大晦日"), holiday(2026, 5, 3, "会社の休み"),
                                                      holiday(2027, 5, 4, "来年")});
    const auto& may = page.months[4];
    ASSERT_EQ(may.holidays.size(), 3u);
    EXPECT_EQ(may.holidays[0].name, "憲法記念日");  // file order within a date
    EXPECT_EQ(may.holidays[1].name, "会社の休み");
    EXPECT_EQ(may.holidays[2].name, "こどもの日");
    EXPECT_EQ(may.holidays[2].date, year{2026} / May / day{5});
    ASSERT_EQ(page.months[11].holidays.size(), 1u);
    EXPECT_TRUE(page.months[0].holidays.empty());
    // 1 May 2026 is a Friday, so 5 May is at place 5 + 4 = 9: week 1, column 2.
    const auto [w, c] = cell_of(page, 5, 5);
    EXPECT_TRUE(may.weeks[w][c]->holiday);
    // The list holds 4 May 2027, which matches this day in month and day but not in year, so the
    // cell must stay unmarked.
    const auto [w4, c4] = cell_of(page, 5, 4);
    EXPECT_FALSE(may.weeks[w4][c4]->holiday);  // the other year's 4 May
}

}  // namespace
