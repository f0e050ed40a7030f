/*
 * Checks DiagnoseHolidayDef, which tells why a definition line does or does not give a holiday in
 * a year. One table compares verdict, cause and the field to blame, and also the date asked for
 * where the rule got as far as one; a second test reads back the year bounds. The rows fix the
 * order of the checks too: the year is judged before the month and day are looked at.
 */
#include "calendar/holiday_def.h"

#include <gtest/gtest.h>

#include <string>


namespace twnalo {
namespace {

using enum HolidayDefVerdict;
using enum HolidayDefCause;

TEST(DiagnoseHolidayDef, CausesAndTheDateAskedFor)
{
    struct Case {
        const char* what;
        std::int32_t year;
        const char* line;
        HolidayDefVerdict verdict;
        HolidayDefCause cause;
        // The field's text as it stands in the line, with the d of a day rule; empty when no field
        // is to blame.
        const char* field = "";
        int y = 0, m = 0, d = 0;  // the date asked for, when there is one
    };
    // April 2009 has its first Monday on the 6th, so w5d2 asks for 6 + 4 * 7 = 34, and that
    // impossible day is reported as it is. A month keeps its low 16 bits: 65539 - 65536 = 3 holds,
    // while 259 stays 259.
    const Case cases[] = {
        {"holds", 2003, "海の日,7,w3d2,2003,", kHolds, kNone, "", 2003, 7, 21},
        {"four fields", 2003, "A,1,d1,2000", kMalformed, kFewerThanFiveFields},
        {"first year too large", 2003, "A,1,d1,99999999999,", kMalformed, kFirstYearOutOfRange, "99999999999"},
        {"last year too large", 2003, "A,1,d1,2000,99999999999", kMalformed, kLastYearOutOfRange, "99999999999"},
        {"month too large", 2003, "A,99999999999,d1,2000,", kMalformed, kMonthOutOfRange, "99999999999"},
        {"day too large", 2003, "A,1,d99999999999,2000,", kMalformed, kDayOutOfRange, "d99999999999"},
        {"a bad month unseen before the first year", 1999, "A,99999999999,d1,2000,", kNothing, kBeforeFirstYear,
         "2000"},
        {"after the last year", 2006, "A,1,d1,2000,2005", kNothing, kAfterLastYear, "2005"},
        {"first year after last year, before both", 2003, "A,1,d1,2005,2000", kNothing, kBeforeFirstYear, "2005"},
        {"first year after last year, after both", 2006, "A,1,d1,2005,2000", kNothing, kAfterLastYear, "2000"},
        {"unknown rule", 2003, "A,1,W2D2,2000,", kNothing, kUnknownDayRule, "W2D2"},
        {"equinox in June", 2003, "A,6,eqx,2000,", kNothing, kEquinoxMonth, "6"},
        {"29 February of a common year", 2003, "A,2,d29,2000,", kNoSuchDay, kNone, "", 2003, 2, 29},
        {"fifth Monday of a 30-day month that begins on a Wednesday", 2009, "A,4,w5d2,2000,", kNoSuchDay, kNone,
         "", 2009, 4, 34},
        {"n-th weekday in month 13: the first of it", 2003, "A,13,w2d2,2000,", kNoSuchDay, kNone, "", 2003, 13, 1},
        {"16-bit month", 2003, "A,65539,d3,2000,", kHolds, kNone, "", 2003, 3, 3},
        {"month 259 is no March", 2003, "A,259,d3,2000,", kNoSuchDay, kNone, "", 2003, 259, 3},
        {"a year past the encoder", 10000, "A,1,d1,2000,", kNoSuchDay, kNone, "", 10000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HolidayDefDiagnosis d = DiagnoseHolidayDef(c.year, c.line);
        EXPECT_EQ(d.verdict, c.verdict);
        EXPECT_EQ(d.cause, c.cause);
        EXPECT_EQ(d.field, c.field);
        // The rows with other verdicts name no date, so the date members are not compared for
        // them.
        if (c.verdict == kHolds || c.verdict == kNoSuchDay) {
            EXPECT_EQ(d.year, c.y);
            EXPECT_EQ(d.month, c.m);
            EXPECT_EQ(d.day, c.d);
        }
    }
}

TEST(DiagnoseHolidayDef, TellsTheYearsItRead)
{
    // 1990 is before the first year of both lines, yet the bounds are filled in. An empty fifth
    // field gives no last year, and a reversed pair is not swapped.
    const HolidayDefDiagnosis open_ended = DiagnoseHolidayDef(1990, "A,1,d1,2000,");
    EXPECT_EQ(open_ended.first_year, 2000);
    EXPECT_EQ(open_ended.last_year, std::nullopt);
    const HolidayDefDiagnosis closed = DiagnoseHolidayDef(1990, "A,1,d1,2005,2000");
    EXPECT_EQ(closed.first_year, 2005);
    EXPECT_EQ(closed.last_year, 2000);
}

}  // namespace
}  // namespace twnalo
