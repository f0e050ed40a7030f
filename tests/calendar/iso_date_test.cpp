/*
 * Checks that dates are written as text and read back under stated rules. The writers are compared
 * with fixed strings and with printf, the readers with tables of accepted and refused text. Two
 * readers judge shape alone and may return a day that is not in the calendar; the third also
 * refuses such days and those outside 1900 to 2099. A loop over these years ties writer and reader
 * together.
 */
#include "calendar/iso_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(IsoDate, WritesEachPartZeroPadded)
{
    EXPECT_EQ(IsoDate(2026y / 1 / 2), "2026-01-02");
    EXPECT_EQ(IsoDate(1y / 12 / 31), "0001-12-31");
    // A day that does not exist, as a line asked for it.
    EXPECT_EQ(IsoDateText(2003, 13, 1), "2003-13-01");
    // Two digits are a minimum width, so 259 is neither cut nor refused.
    EXPECT_EQ(IsoDateText(2009, 259, 34), "2009-259-34");
}

TEST(IsoDate, EachNumberAsPrintfWritesIt)
{
    // The text printf's "%04d-%02u-%02u" gives, for numbers of every width
    // and sign a line may ask for.
    const std::int32_t years[] = {std::numeric_limits<std::int32_t>::min(), -12345, -100, -1, 0, 1, 99, 2026, 9999,
                                  10000, std::numeric_limits<std::int32_t>::max()};
    // 9 and 10 lie on either side of the padding, 99 and 100 on either side of the minimum width.
    const unsigned parts[] = {0, 1, 9, 10, 12, 99, 100, 65535, std::numeric_limits<unsigned>::max()};
    for (const std::int32_t y : years) {
        for (const unsigned m : parts) {
            for (const unsigned d : parts) {
                // The longest text, "-2147483648-4294967295-4294967295", has 33 characters and a
                // NUL, so it fits.
                char expected[64];
                // The sign counts towards the width of four: -1 gives "-001", while -12345 is
                // written in full.
                std::snprintf(expected, sizeof expected, "%04d-%02u-%02u", static_cast<int>(y), m, d);
                // ASSERT ends the test at the first mismatch instead of repeating it over 11 * 9 *
                // 9 = 891 combinations.
                ASSERT_EQ(IsoDateText(y, m, d), expected);
            }
        }
    }
    EXPECT_EQ(IsoBasicDate(2003y / 7 / 21), "20030721");
    EXPECT_EQ(IsoBasicDate(1y / 1 / 1), "00010101");
}

TEST(ReadIsoDate, TheShapeAlone)
{
    struct Case {
        const char* text;
        // nullopt means the text was refused; a date for which ok() is false still counts as read.
        std::optional<year_month_day> date;
    };
    // Several refused rows keep the length of ten, such as "+026-05-05" and "2026--5-05", so a
    // check of length alone would let them through.
    const Case cases[] = {
        {"2026-05-05", 2026y / 5 / 5},
        {"1900-01-01", 1900y / 1 / 1},
        {"2003-02-30", 2003y / 2 / 30},  // read; not ok()
        {"0000-01-01", year{0} / 1 / 1},
        {"2026-5-5", std::nullopt},
        {"2026/05/05", std::nullopt},
        {"2026-05-05 ", std::nullopt},
        {" 2026-05-05", std::nullopt},
        {"+026-05-05", std::nullopt},
        {"2026--5-05", std::nullopt},
        {"2026-0x-05", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadIsoDate(c.text), c.date);
    }
    // Adding a day goes through sys_days, which carries over month ends: 1900-02-28 is followed by
    // 1900-03-01, as 1900 is no leap year.
    for (year_month_day d = 1900y / 1 / 1; d <= 2099y / 12 / 31; d = sys_days{d} + days{1}) {
        ASSERT_EQ(ReadIsoDate(IsoDate(d)), d);
    }
}

TEST(ReadDateText, TakesTheSlashedAndBasicFormsOnlyWhenAsked)
{
    struct Case {
        const char* text;
        DateForms forms;
        std::optional<year_month_day> date;
    };
    // The zero-padded ISO form is read even where just basic is set. A longer text that starts
    // with a date, "2026/5/6/7", is refused whole.
    const Case cases[] = {
        {"2026/5/6", {}, std::nullopt},
        {"2026/5/6", {.slashed = true}, 2026y / 5 / 6},
        {"2026/5/6", {.basic = true}, std::nullopt},
        {"20260506", {}, std::nullopt},
        {"20260506", {.slashed = true}, std::nullopt},
        {"20260506", {.basic = true}, 2026y / 5 / 6},
        {"2026-05-06", {.slashed = true, .basic = true}, 2026y / 5 / 6},
        {"2026/2/30", {.slashed = true}, 2026y / 2 / 30},  // read; not ok()
        {"2026/99/99", {.slashed = true}, 2026y / 99 / 99},
        {"2026/5/6/7", {.slashed = true}, std::nullopt},
        {"2026-05-06", {.basic = true}, 2026y / 5 / 6},
        {"2026-0506", {.basic = true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDateText(c.text, c.forms), c.date);
    }
}

TEST(ReadDataDate, TakesTheFourFormsOfACoveredDayAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<year_month_day> date;
    };
    // 19000101 and 2099-12-31 are the outermost days accepted, each paired with a refused
    // neighbour one day further out. "2026O506" has a letter O among its digits, so its length of
    // eight is not enough.
    const Case cases[] = {
        {"2026-05-06", year{2026} / May / 6},
        {"2026/5/6", year{2026} / May / 6},
        {"2026/05/06", year{2026} / May / 6},
        {"2026/5/06", year{2026} / May / 6},
        {"2026/12/31", year{2026} / December / 31},
        {"20260506", year{2026} / May / 6},
        {"19000101", year{1900} / January / 1},
        {"2099-12-31", year{2099} / December / 31},
        {"18991231", std::nullopt},       // before the covered days
        {"2100-01-01", std::nullopt},     // after them
        {"2026-02-29", std::nullopt},     // no such day
        {"2026/2/30", std::nullopt},
        {"2026-5-6", std::nullopt},       // ISO text is zero-padded
        {"2026-05-6", std::nullopt},
        {"2026/005/6", std::nullopt},
        {"2026-05/06", std::nullopt},     // one separator throughout
        {"2026/5/", std::nullopt},
        {"2026//56", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026050", std::nullopt},
        {"202605066", std::nullopt},
        {"2026O506", std::nullopt},
        {"+2026-5-6", std::nullopt},
        {"2026-05-06 ", std::nullopt},
        {" 2026/5/6", std::nullopt},
        {"", std::nullopt},
        {"受注日", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDataDate(c.text), c.date);
    }
}

}  // namespace
}  // namespace twnalo
