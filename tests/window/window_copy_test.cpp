// The copies' plain text: rows as the list shows them, and the working days'
// table, against figures that `nalo workdays` gives for the same days.

#include "window/window_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(RowsText, OneRowALineDateAndNameApartByATab)
{
    struct Case {
        const char* what;
        std::vector<CopiedRow> rows;
        const char* line_end;
        const char* text;
    };
    const Case cases[] = {
        {"no rows", {}, "\r\n", ""},
        {"one row, Linux", {{"2026/01/01(木)", "元日"}}, "\n", "2026/01/01(木)\t元日\n"},
        {"two rows, Windows",
         {{"2026/05/05(火)", "こどもの日"}, {"2026/05/06(水)", "振替休日"}},
         "\r\n",
         "2026/05/05(火)\tこどもの日\r\n2026/05/06(水)\t振替休日\r\n"},
        // A rule file's name may hold what would split the row.
        {"tab and line breaks in a name", {{"2026/01/01(木)", "元\t日\r\nX"}}, "\n", "2026/01/01(木)\t元 日  X\n"},
        {"empty name", {{"2026/01/01(木)", ""}}, "\n", "2026/01/01(木)\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RowsText(c.rows, c.line_end), c.text);
    }
}

// The holidays of 2026 as the shipped rule file lists them.
std::vector<year_month_day> Holidays2026()
{
    std::vector<year_month_day> days;
    const unsigned dates[][2] = {{1, 1},  {1, 12}, {2, 11}, {2, 23}, {3, 20},  {4, 29},  {5, 3},   {5, 4},   {5, 5},
                                 {5, 6},  {7, 20}, {8, 11}, {9, 21}, {9, 22},  {9, 23},  {10, 12}, {11, 3},  {11, 23}};
    for (const auto& d : dates) {
        days.push_back(year{2026} / month{d[0]} / day{d[1]});
    }
    return days;
}

TEST(WorkdaysText, DaysOffAndWorkingDaysOfEachMonthAndTheYear)
{
    // `nalo workdays --from 2026-MM-01 --to <its last day>`, month by month.
    EXPECT_EQ(WorkdaysText(2026, Holidays2026(), "\n"),
              "2026年\t休日\t稼働日\n"
              "1月\t11\t20\n2月\t10\t18\n3月\t10\t21\n4月\t9\t21\n5月\t13\t18\n6月\t8\t22\n"
              "7月\t9\t22\n8月\t11\t20\n9月\t11\t19\n10月\t10\t21\n11月\t11\t19\n12月\t8\t23\n"
              "合計\t121\t244\n");
}

TEST(WorkdaysText, EdgesOfTheCalendar)
{
    struct Case {
        const char* what;
        int year;
        std::vector<year_month_day> holidays;
        const char* first_month;  // the line of January
        const char* february;
        const char* total;
    };
    const Case cases[] = {
        // 1900 is no leap year; 1 January 1900 was a Monday.
        {"first covered year, no holidays", 1900, {}, "1月\t8\t23", "2月\t8\t20", "合計\t104\t261"},
        // 2096 is a leap year and 1 January 2096 a Sunday: the holiday on the
        // weekend is off once.
        {"a holiday on a Sunday counts once", 2096, {year{2096} / 1 / 1}, "1月\t9\t22", "2月\t8\t21",
         "合計\t105\t261"},
        {"holidays of other years count for nothing", 2099, {year{2098} / 12 / 31, year{2100} / 1 / 1},
         "1月\t9\t22", "2月\t8\t20", "合計\t104\t261"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = WorkdaysText(c.year, c.holidays, "\r\n");
        EXPECT_TRUE(text.starts_with(std::to_string(c.year) + "年\t休日\t稼働日\r\n"));
        EXPECT_NE(text.find(std::string("\r\n") + c.first_month + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("\r\n") + c.february + "\r\n"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with(std::string("\r\n") + c.total + "\r\n")) << text;
    }
}

}  // namespace
}  // namespace twnalo
