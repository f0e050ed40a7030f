/*
 * Checks the conversion between calendar dates and day numbers, which count whole days from 30
 * December 1899 as 0. Fixed dates pin the scale, and fields that make no date must raise
 * EConvertError. A sweep over every day from 1900 to 2099 then holds EncodeDate, DecodeDate and
 * DayOfWeek against the calendar of std::chrono.
 */
#include "calendar/date.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/exception.h"

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(EncodeDate, KnownDays)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465.0);
    // 1 January is 36526; 31 days of January and 28 of February later it is 36585.
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585.0);
}

TEST(EncodeDate, RejectsWhatIsNoDate)
{
    struct Case {
        const char* what;
        // Sixteen bits, so that 259 = 256 + 3 can be passed: cut to a byte it would be a valid
        // March.
        std::uint16_t y, m, d;
    };
    const Case cases[] = {
        {"year 0", 0, 1, 1},
        {"year 10000", 10000, 1, 1},
        {"month 0", 2000, 0, 1},
        {"month 13", 2000, 13, 1},
        {"day 0", 2000, 1, 0},
        {"day 31 of a 30-day month", 2003, 9, 31},
        {"29 February of a common year", 2003, 2, 29},
        {"29 February of a century year", 1900, 2, 29},
        {"day 65535", 2000, 1, 65535},
        {"month 259, whose low byte is 3", 2003, 259, 1},
        {"day 257, whose low byte is 1", 2003, 1, 257},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            EncodeDate(c.y, c.m, c.d);
            // Reached only if EncodeDate returned.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "日付に変換できない値が渡されました");
        }
    }
}

TEST(EncodeDate, SweepAgreesWithDecodeAndWeekday)
{
    // 1 January 1900 was a Monday.
    int expected_weekday = 2;
    double expected_value = 2.0;
    for (sys_days d = sys_days{1900y / January / 1}; d <= sys_days{2099y / December / 31}; d += days{1}) {
        const year_month_day ymd{d};
        const TDateTime v = EncodeDate(static_cast<std::uint16_t>(int(ymd.year())),
                                       static_cast<std::uint16_t>(unsigned(ymd.month())),
                                       static_cast<std::uint16_t>(unsigned(ymd.day())));
        ASSERT_EQ(v, expected_value) << int(ymd.year()) << '-' << unsigned(ymd.month()) << '-' << unsigned(ymd.day());
        ASSERT_EQ(DecodeDate(v), ymd);
        ASSERT_EQ(DayOfWeek(v), expected_weekday);
        expected_value += 1.0;
        // Weekdays run from 1, Sunday, to 7, Saturday: 2 % 7 + 1 is 3, and 7 % 7 + 1 is 1 again.
        expected_weekday = expected_weekday % 7 + 1;
    }
}

}  // namespace
}  // namespace twnalo
