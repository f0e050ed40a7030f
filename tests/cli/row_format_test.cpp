/*
 * Checks the text forms of a holiday row: a date is read back out of the displayed date text,
 * written in ISO form, and the row is laid out as lines for output.
 */
#include "cli/row_format.h"

#include <gtest/gtest.h>

#include "cli/text_format.h"

namespace twnalo::cli {
namespace {

using namespace std::chrono;

TEST(RowDate, ReadsTheDateTextUnderAnyLocale)
{
    struct Case {
        const char* text;
        std::optional<year_month_day> date;
    };
    // What follows the ten characters of the date may be a weekday in either language, empty
    // brackets or nothing; the zeros, the slashes and a day that exists are required.
    const Case cases[] = {
        {"2003/07/21(Mon)", 2003y / July / 21},
        {"2003/07/21(月)", 2003y / July / 21},
        {"0001/01/01()", 1y / January / 1},
        {"9999/12/31(Fri)", 9999y / December / 31},
        {"2003/07/21", 2003y / July / 21},
        {"2003/02/29(Sat)", std::nullopt},
        {"2003-07-21(Mon)", std::nullopt},
        {"2003/7/21(Mon)", std::nullopt},
        {"２００３/07/21", std::nullopt},
        {"2003/07/2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RowDate(c.text), c.date);
    }
}

TEST(IsoDate, FourTwoAndTwoDigits)
{
    EXPECT_EQ(IsoDate(2003y / July / 21), "2003-07-21");
    EXPECT_EQ(IsoDate(1y / January / 1), "0001-01-01");
}

TEST(TextFormat, TheWindowsColumnsWithATab)
{
    const HolidayRow row{2003y / July / 21, "2003/07/21(月)", "海の日"};
    EXPECT_EQ(TextFormat().Row(row), "2003/07/21(月)\t海の日\n");
    EXPECT_EQ(NameFormat().Row(row), "海の日\n");
    EXPECT_EQ(TextFormat().Begin() + TextFormat().End(), "");
}

}  // namespace
}  // namespace twnalo::cli
