/*
 * Runs EvalHolidayDef over tables of definition lines and compares its result: 1 when the line
 * gives a holiday in the year, 0 when it does not, -1 for a line in error, and an EConvertError
 * when the rule asks for a day the calendar lacks. Table rows go through run, which calls eval to
 * turn the exception into an ordinary result code. Separate tests cover the range of the equinox
 * days, the bytes of the name and the assertion on an empty line.
 */
#include "calendar/holiday_def.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace twnalo {
namespace {

// Must differ from the function's own results -1, 0 and 1, or a throw could pass for one of them.
constexpr int kThrows = 99;  // stands for "raises EConvertError" in the tables

struct Outcome {
    int result = 0;
    std::string name;
    // -1 marks a date not yet written; eval relies on it to see that a throw left the output
    // alone.
    TDateTime date = -1;
};

// Folds an EConvertError into the result, so that a table can expect it like any other code. Other
// exceptions pass through and fail the test.
Outcome eval(std::int32_t year, const std::string& line)
{
    Outcome o;
    try {
        o.result = EvalHolidayDef(year, line, o.name, o.date);
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "日付に変換できない値が渡されました");
        EXPECT_EQ(o.date, -1) << "date written although the day does not exist";
        o.result = kThrows;
    }
    return o;
}

struct Case {
    const char* what;
    std::int32_t year;
    const char* line;
    int result;
    int month = 0, day = 0;  // the date expected when result is 1
};

void run(const Case& c)
{
    SCOPED_TRACE(std::string(c.what) + " | " + c.line + " | " + std::to_string(c.year));
    const Outcome o = eval(c.year, c.line);
    // A failed ASSERT leaves run but not the calling test, so the remaining rows are still tried.
    ASSERT_EQ(o.result, c.result);
    if (c.result == kHolidayDefHolds) {
        EXPECT_EQ(o.date, EncodeDate(static_cast<std::uint16_t>(c.year), static_cast<std::uint16_t>(c.month),
                                     static_cast<std::uint16_t>(c.day)));
    }
}

TEST(EvalHolidayDef, FieldsAndYearBounds)
{
    // The rows show the order of work: commas are counted, both years are read, the year is
    // compared, and then the month and rule are read. So 99999999999 as first year gives -1 even
    // for year 1, but as a month it gives 0 in 1999 and -1 in 2000. Text without a number counts
    // as 0: a blank last year ends the span at year 0, while an empty one leaves it open.
    const Case cases[] = {
        {"empty fifth field: every year from the first", 2099, "A,1,d1,2000,", 1, 1, 1},
        {"empty fifth field: not before the first", 1999, "A,1,d1,2000,", 0},
        {"first bound included", 2000, "A,5,d5,2000,2005", 1, 5, 5},
        {"last bound included", 2005, "A,5,d5,2000,2005", 1, 5, 5},
        {"before the first year", 1999, "A,5,d5,2000,2005", 0},
        {"after the last year", 2006, "A,5,d5,2000,2005", 0},
        {"fields after the fifth ignored", 2002, "A,1,d1,2000,2001,2099", 0},
        {"sixth field after an empty fifth", 2050, "A,1,d1,2000,,2001", 1, 1, 1},
        {"three commas", 2000, "A,1,d1,2000", -1},
        {"three commas, any year", 1500, "A,1,d1,2000", -1},
        {"one field", 2000, "A", -1},
        {"first year too large", 2000, "A,1,d1,99999999999,", -1},
        {"first year too large outside any range", 1, "A,1,d1,99999999999,2005", -1},
        {"last year too large", 2000, "A,1,d1,1900,99999999999", -1},
        {"first year no number: from year 0", 1, "A,1,d1,abc,", 1, 1, 1},
        {"last year a single blank: never from year 1", 2000, "A,1,d1,1900, ", 0},
        {"white space and trailing text around numbers", 2003, "A, \t7x,d 21z,\t2003 ,2003 y", 1, 7, 21},
        {"bad month unnoticed outside the years", 1999, "A,13,d1,2000,2005", 0},
        {"bad month inside the years", 2000, "A,13,d1,2000,2005", kThrows},
        {"month range error unnoticed outside", 1999, "A,99999999999,d1,2000,2005", 0},
        {"month range error inside", 2000, "A,99999999999,d1,2000,2005", -1},
        {"month keeps its low 16 bits", 2003, "A,65539,d3,2003,", 1, 3, 3},
        {"month no number is month 0", 2003, "A,x,d3,2003,", kThrows},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

// In w2d2 the first number is the week and the second the weekday, with 1 for Sunday. January 2003
// has its first Monday on the 6th, so w2d2 gives 13, and both d0 and d7 mean Saturday, the 4th.
// Rules are matched in lower case from the first byte; one that is not recognized gives 0, not -1.
TEST(EvalHolidayDef, DayRules)
{
    // January 2003 and April 2009 begin on a Wednesday, September 2003 on a Monday.
    const Case cases[] = {
        {"fixed day", 2003, "A,7,d21,2003,", 1, 7, 21},
        {"fixed day keeps its low 16 bits", 2003, "A,7,d65537,2003,", 1, 7, 1},
        {"fixed day out of range", 2003, "A,7,d99999999999,2003,", -1},
        {"fixed day negated modulo 2^32", 2003, "A,7,d-4294967295,2003,", 1, 7, 1},
        {"fixed day with no digits is day 0", 2003, "A,7,d,2003,", kThrows},
        {"day 31 of a 30-day month", 2003, "A,9,d31,2003,", kThrows},
        {"29 February in a common year", 2003, "A,2,d29,2003,", kThrows},
        {"29 February in a leap year", 2004, "A,2,d29,2003,", 1, 2, 29},
        {"second Monday, month begins Wednesday", 2003, "A,1,w2d2,2003,", 1, 1, 13},
        {"first Wednesday, month begins Wednesday", 2003, "A,1,w1d4,2003,", 1, 1, 1},
        {"first Tuesday, month begins Wednesday", 2003, "A,1,w1d3,2003,", 1, 1, 7},
        {"second Monday, month begins Monday", 2003, "A,9,w2d2,2003,", 1, 9, 8},
        {"third Monday of July", 2003, "A,7,w3d2,2003,", 1, 7, 21},
        {"k = 0 is k = 7", 2003, "A,1,w1d0,2003,", 1, 1, 4},
        {"k = 7", 2003, "A,1,w1d7,2003,", 1, 1, 4},
        {"fifth Monday the month lacks", 2009, "A,4,w5d2,2009,", kThrows},
        {"n = 0", 2009, "A,4,w0d2,2009,", kThrows},
        {"huge n saturates and asks for no day", 2003, "A,1,w99999999999d2,2003,", kThrows},
        {"weekday rule in a bad month", 2003, "A,0,w1d1,2003,", kThrows},
        {"equinox with trailing bytes", 2000, "A,3,eqxfoo,2000,", 1, 3, 20},
        {"equinox in another month", 2000, "A,6,eqx,2000,", 0},
        {"leading blank", 2003, "A,7, d21,2003,", 0},
        {"upper-case D", 2003, "A,7,D5,2003,", 0},
        {"upper-case W", 2003, "A,7,W2D2,2003,", 0},
        {"upper-case EQX", 2003, "A,3,EQX,2003,", 0},
        {"eq only", 2003, "A,3,eq,2003,", 0},
        {"empty rule", 2003, "A,7,,2003,", 0},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

TEST(EvalHolidayDef, EquinoxTable)
{
    struct Row {
        std::int32_t year;
        int march, september;
    };
    // 1899 and 2100 lie just outside 1900 to 2099 and expect 21 March and 23 September; inside,
    // the days vary, as in 2012 with 20 and 22.
    const Row rows[] = {
        {1900, 21, 23}, {1903, 22, 24}, {2000, 20, 23}, {2003, 21, 23}, {2012, 20, 22},
        {2092, 19, 22}, {2099, 20, 23}, {1899, 21, 23}, {2100, 21, 23},
    };
    for (const Row& r : rows) {
        // First year 1 with an open end keeps the year bounds from deciding the result.
        run({"vernal", r.year, "A,3,eqx,1,", 1, 3, r.march});
        run({"autumnal", r.year, "A,9,eqx,1,", 1, 9, r.september});
    }
}

TEST(EvalHolidayDef, EquinoxStaysWithinItsDaysOverTheWholeRange)
{
    for (std::int32_t year = 1900; year <= 2099; ++year) {
        const Outcome march = eval(year, "A,3,eqx,1900,");
        const Outcome september = eval(year, "A,9,eqx,1900,");
        // Results are asserted before the dates are decoded, since a date not written is still -1.
        ASSERT_EQ(march.result, 1);
        ASSERT_EQ(september.result, 1);
        const auto m = DecodeDate(march.date), s = DecodeDate(september.date);
        EXPECT_GE(unsigned(m.day()), 19u) << year;
        EXPECT_LE(unsigned(m.day()), 22u) << year;
        EXPECT_GE(unsigned(s.day()), 22u) << year;
        EXPECT_LE(unsigned(s.day()), 24u) << year;
    }
}

// The name is the first field as it stands: blanks stay, it may be empty, and code page 932 bytes
// are not converted at this level.
TEST(EvalHolidayDef, NameComesOutByteForByte)
{
    struct Row {
        const char* line;
        const char* name;
    };
    const Row rows[] = {
        {" 海の日 ,7,w3d2,2003,", " 海の日 "},
        {",7,w3d2,2003,", ""},
        {"\x8a\x43\x82\xcc\x93\xfa,7,w3d2,2003,", "\x8a\x43\x82\xcc\x93\xfa"},  // code page 932 bytes
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const Outcome o = eval(2003, r.line);
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.name, r.name);
    }
}

TEST(EvalHolidayDefDeathTest, EmptyLineIsAnAssertion)
{
    std::string name;
    TDateTime date = 0;
    // The call runs in a child process that must exit with code 3 and print a matching message.
    // The pattern is a regular expression, hence the escaped parentheses.
    EXPECT_EXIT(EvalHolidayDef(2000, "", name, date), testing::ExitedWithCode(3),
                "Assertion failed: rstrHolidayDef.empty\\(\\) == false, file TWNaloApp");
}

}  // namespace
}  // namespace twnalo
