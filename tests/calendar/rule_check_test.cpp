/*
 * Checks two searches for mistakes in a rule file. CheckRuleFile takes a span of years and
 * reports, among others, malformed lines, days that do not exist, repeated holidays and lines that
 * hold in none of those years. LenientReadings reports text that is accepted but read as something
 * other than what is written. Both return RuleFinding values, which the tables state as rows of
 * Expected and expect_same compares member by member. MayChangeHolidays then sorts the findings
 * that can cost or move a holiday from those that cannot.
 */
#include "calendar/rule_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/rule_mistakes.h"

namespace twnalo {
namespace {

using Kind = RuleFinding::Kind;
using Field = RuleFinding::Field;
using enum HolidayDefCause;

// A finding as a row of a table: the file's text outlives the findings.
struct Expected {
    // 0 for a finding about the whole file, such as UTF-16 text or a file without a definition
    // line.
    std::int64_t line;
    Kind kind;
    // From here on each member starts with the value that a finding has when its kind does not use
    // it, so a row states only what matters.
    HolidayDefCause cause = kNone;
    // A std::string rather than a C string, so that a field with a NUL inside, as in the row of d1
    // and a NUL, is compared at its full length.
    std::string field = "";
    // The first year, among those asked about, in which the day is missing or two lines meet.
    // Asked for 2003 to 2004, a rule for 29 February since 1948 gives 2003.
    std::int32_t year = 0;
    unsigned month = 0, day = 0;
    // In how many of the years asked about this happens. From 1949 to 2099 there are 151 years, 37
    // of them leap years, 1952 to 2096, so 29 February is missing in 114.
    int years = 0;
    // The line that has the same holiday already. When three lines agree, the second and the third
    // both name the first: 20 and 21 point to 19.
    std::int64_t earlier_line = 0;
    // Optional, because a missing last year is not the year 0: a line from 2150 on has none, while
    // a last year of letters is read as 0.
    std::optional<std::int32_t> first_year = std::nullopt, last_year = std::nullopt;
    // The column of the line in which the text was misread. Kinds that can concern one column
    // only, such as kEquinoxMonth or kExtraFields, leave it at kNone.
    RuleFinding::Field which = RuleFinding::Field::kNone;
    // The value that the field is taken for, so 65537 as a month gives 1. For kUnknownDayRule it
    // is the rule probably meant: W2D2 gives w2d2, and x3, which resembles none, gives an empty
    // string.
    std::string read_as = "";
};

// Order counts: the finding at each place is held against the row at the same place.
void expect_same(const std::vector<RuleFinding>& found, const std::vector<Expected>& expected)
{
    // Ends this function when the counts differ, since the loop uses one index for both vectors.
    // It does not end the test that called it.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& e = expected[i];
        // Failures below are reported at lines of this helper, so the trace tells which row is
        // meant.
        SCOPED_TRACE("line " + std::to_string(e.line));
        const RuleFinding& f = found[i];
        EXPECT_EQ(f.line_number, e.line);
        EXPECT_EQ(f.kind, e.kind);
        EXPECT_EQ(f.cause, e.cause);
        EXPECT_EQ(f.field, e.field);
        EXPECT_EQ(f.year, e.year);
        EXPECT_EQ(f.month, e.month);
        EXPECT_EQ(f.day, e.day);
        EXPECT_EQ(f.years, e.years);
        EXPECT_EQ(f.earlier_line, e.earlier_line);
        EXPECT_EQ(f.first_year, e.first_year);
        EXPECT_EQ(f.last_year, e.last_year);
        EXPECT_EQ(f.which, e.which);
        EXPECT_EQ(f.read_as, e.read_as);
    }
}

void expect_findings(const std::string& text, const std::vector<Expected>& expected, std::int32_t first = 1900,
                     std::int32_t last = 2099)
{
    // Given a name so that it lives through the comparison: the field of a finding points into the
    // text held by the file.
    const RuleFile file(text);
    expect_same(CheckRuleFile(file, first, last), expected);
}

TEST(CheckRuleFile, EachKindOfMistakeOnceAtItsLine)
{
    const std::string text = testing_support::kEachKindOfMistake;
    expect_findings(text, {
        {4, Kind::kMalformed, kFewerThanFiveFields},
        {5, Kind::kMalformed, kFirstYearOutOfRange, "99999999999"},
        {6, Kind::kMalformed, kLastYearOutOfRange, "99999999999"},
        {7, Kind::kMalformed, kMonthOutOfRange, "99999999999"},
        {8, Kind::kMalformed, kDayOutOfRange, "d99999999999"},
        {9, Kind::kNoSuchDay, kNone, "", 1949, 2, 29, 114},
        {10, Kind::kNoSuchDay, kNone, "", 2000, 4, 31, 14},
        {11, Kind::kNoSuchDay, kNone, "", 2003, 13, 1, 1},
        {12, Kind::kFirstAfterLast, kNone, "", 0, 0, 0, 0, 0, 2005, 2000},
        {.line = 13, .kind = Kind::kUnknownDayRule, .field = "W2D2", .which = Field::kDayRule, .read_as = "w2d2"},
        {14, Kind::kEquinoxMonth, kNone, "6"},
        {15, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 1800, 1850},
        {16, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 2150},
        {17, Kind::kDuplicate, kNone, "", 1990, 1, 1, 6, 3},
        {20, Kind::kDuplicate, kNone, "", 2000, 5, 7, 1, 19},
        {21, Kind::kDuplicate, kNone, "", 2000, 5, 7, 1, 19},
        {22, Kind::kMalformed, kFewerThanFiveFields},
    });
}

// Both ends of the span are included: 29 February passes for 2004 to 2004, and for 2003 to 2004 it
// is missing in one year.
TEST(CheckRuleFile, CleanFilesAndTheYearsAskedAbout)
{
    struct Case {
        const char* what;
        std::string text;
        std::int32_t first, last;
        std::vector<Expected> findings;
    };
    // With first 2004 and last 2003 there is no year to evaluate. The line then counts as outside
    // the range, and its finding carries no first year although the line starts in 1948. In the
    // rows with 2000 to 2009, one line ends before the span and the other begins after it; both
    // get the same kind, told apart by their years.
    const Case cases[] = {
        {"an empty file gives no holiday", "", 1900, 2099, {{0, Kind::kNoDefinitionLine}}},
        {"nor does one of comments only", "# only a comment\n\n", 1900, 2099, {{0, Kind::kNoDefinitionLine}}},
        {"good lines", "A,1,d1,1948,\r\nB,7,w3d2,2003,\r\nC,3,eqx,1949,\r\nD,9,eqx,1948,\r\n", 1900, 2099, {}},
        {"29 February of leap years only", "A,2,d29,2004,2004\n", 1900, 2099, {}},
        {"only the years asked about count", "A,2,d29,1948,\n", 2004, 2004, {}},
        {"and give the first year", "A,2,d29,1948,\n", 2003, 2004,
         {{1, Kind::kNoSuchDay, kNone, "", 2003, 2, 29, 1}}},
        {"an empty range evaluates no year", "A,1,d1,1948,\n", 2004, 2003, {{1, Kind::kOutsideRange}}},
        {"a line's years against the range asked about", "A,1,d1,1948,1950\nB,1,d2,2010,\n", 2000, 2009,
         {{1, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 1948, 1950},
          {2, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 2010}}},
        {"a code page 932 month is no number: read as month 0, its no-such-day unsaid",
         "A,\x82\x52,d1,1948,\n", 1900, 2099,
         {{.line = 1, .kind = Kind::kNotANumber, .field = "\x82\x52", .which = Field::kMonth, .read_as = "0"}}},
        {"a code page 932 day rule, as the file has it", "A,1,\x82\x84\x82\x54,1948,\n", 1900, 2099,
         {{.line = 1, .kind = Kind::kUnknownDayRule, .field = "\x82\x84\x82\x54", .which = Field::kDayRule}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_findings(c.text, c.findings, c.first, c.last);
    }
}

// Every reading that evaluation makes without a word, one row each: the
// line's text, the finding, and whether a listing may lose or move a
// holiday by it.
TEST(LenientReadings, EachSilentReadingNamedWithWhatItIsReadAs)
{
    struct Case {
        const char* what;
        // Texts with a NUL are built with an explicit length, since a plain literal would end at
        // the first NUL: the row of d1 and a NUL has 14 bytes. Some literals are split because an
        // escape would take in what follows: \0 before 1 would become the octal \01, and \xbf
        // before B a longer hex number.
        std::string text;
        // One line can have two: a last year of letters is no number, and the 0 it is read as also
        // lies before the first year, 1948.
        std::vector<Expected> findings;
        // The answer for the row as a whole. It is false where only a name or text beyond the
        // sixth field is concerned, as the dates stay the same.
        bool may_change_holidays;
    };
    // Months, days and week counts wrap modulo 65536: 65537 becomes 1, d65538 becomes d2, -1
    // becomes 65535, and 65539 becomes 3, a March in which eqx holds. Years do not wrap. The first
    // year -2026 lies before every covered year, so that line holds up to 2026, and the last year
    // -5 lies before 1948, so that line never holds; read_as gives both without their sign. Most
    // findings about a name quote the name, but kNotUtf8 quotes the whole line.
    const Case cases[] = {
        {"an upper-case equinox", "A,3,EQX,1948,\n",
         {{.line = 1, .kind = Kind::kUnknownDayRule, .field = "EQX", .which = Field::kDayRule, .read_as = "eqx"}},
         true},
        {"an upper-case weekday rule", "A,1,W2D2,1948,\n",
         {{.line = 1, .kind = Kind::kUnknownDayRule, .field = "W2D2", .which = Field::kDayRule, .read_as = "w2d2"}},
         true},
        {"a rule of no form, nothing meant", "A,1,x3,1948,\n",
         {{.line = 1, .kind = Kind::kUnknownDayRule, .field = "x3", .which = Field::kDayRule}}, true},
        {"a month that wraps", "A,65537,d1,1948,\n",
         {{.line = 1, .kind = Kind::kNumberWraps, .field = "65537", .which = Field::kMonth, .read_as = "1"}}, true},
        {"a negative month wraps too", "A,-1,d1,1948,\n",
         {{.line = 1, .kind = Kind::kNumberWraps, .field = "-1", .which = Field::kMonth, .read_as = "65535"}}, true},
        {"a day that wraps", "A,1,d65538,1948,\n",
         {{.line = 1, .kind = Kind::kNumberWraps, .field = "d65538", .which = Field::kDayRule, .read_as = "d2"}}, true},
        {"a week count that wraps", "A,1,w65537d2,1948,\n",
         {{.line = 1, .kind = Kind::kNumberWraps, .field = "w65537d2", .which = Field::kDayRule, .read_as = "w1d2"}},
         true},
        {"weekday 0", "A,1,w1d0,1948,\n",
         {{.line = 1, .kind = Kind::kWeekdayOutOfRange, .field = "w1d0", .which = Field::kDayRule}}, true},
        {"weekday 8", "A,1,w1d8,1948,\n",
         {{.line = 1, .kind = Kind::kWeekdayOutOfRange, .field = "w1d8", .which = Field::kDayRule}}, true},
        {"a sixth week", "A,1,w6d1,1948,\n",
         {{.line = 1, .kind = Kind::kWeekdayOutOfRange, .field = "w6d1", .which = Field::kDayRule}}, true},
        {"text after a weekday rule", "A,1,w1d1x,1948,\n",
         {{.line = 1, .kind = Kind::kTrailingText, .field = "w1d1x", .which = Field::kDayRule, .read_as = "w1d1"}},
         true},
        {"a month with a point", "A,1.5,d1,1948,\n",
         {{.line = 1, .kind = Kind::kTrailingText, .field = "1.5", .which = Field::kMonth, .read_as = "1"}}, true},
        {"a space in a day rule", "A,1,d 4,1948,\n",
         {{.line = 1, .kind = Kind::kTrailingText, .field = "d 4", .which = Field::kDayRule, .read_as = "d4"}}, true},
        {"a sign in a day rule", "A,1,d+5,1948,\n",
         {{.line = 1, .kind = Kind::kTrailingText, .field = "d+5", .which = Field::kDayRule, .read_as = "d5"}}, true},
        {"a NUL after a day", std::string("A,1,d1\0,1948,\n", 14),
         {{.line = 1, .kind = Kind::kTrailingText, .field = std::string("d1\0", 3), .which = Field::kDayRule,
           .read_as = "d1"}},
         true},
        {"text after eqx", "A,3,eqx!,1948,\n",
         {{.line = 1, .kind = Kind::kTrailingText, .field = "eqx!", .which = Field::kDayRule, .read_as = "eqx"}}, true},
        {"a first year of letters", "A,1,d1,abc,\n",
         {{.line = 1, .kind = Kind::kNotANumber, .field = "abc", .which = Field::kFirstYear, .read_as = "0"}}, true},
        {"a last year of letters, so the line never holds", "A,1,d1,1948,x\n",
         {{.line = 1, .kind = Kind::kNotANumber, .field = "x", .which = Field::kLastYear, .read_as = "0"},
          {.line = 1, .kind = Kind::kFirstAfterLast, .first_year = 1948, .last_year = 0}},
         true},
        {"a negative first year holds in every year up to the last", "A,1,d1,-2026,2026\n",
         {{.line = 1, .kind = Kind::kNegativeYear, .field = "-2026", .which = Field::kFirstYear, .read_as = "2026"}},
         true},
        {"a negative last year: the line never holds either", "A,1,d1,1948,-5\n",
         {{.line = 1, .kind = Kind::kNegativeYear, .field = "-5", .which = Field::kLastYear, .read_as = "5"},
          {.line = 1, .kind = Kind::kFirstAfterLast, .first_year = 1948, .last_year = -5}},
         true},
        {"the first year after the last", "A,1,d1,2049,1949\n",
         {{.line = 1, .kind = Kind::kFirstAfterLast, .first_year = 2049, .last_year = 1949}}, true},
        {"two-digit years: the years 26 and 26", "A,6,d1,26,26\n",
         {{.line = 1, .kind = Kind::kOutsideRange, .first_year = 26, .last_year = 26}}, true},
        {"years after the covered ones", "A,6,d1,2150,\n", {{.line = 1, .kind = Kind::kOutsideRange, .first_year = 2150}},
         true},
        {"an equinox in February never holds", "A,2,eqx,1949,\n", {{.line = 1, .kind = Kind::kEquinoxMonth, .field = "2"}},
         true},
        {"an equinox in a month that wraps to March holds, said as the wrap", "A,65539,eqx,1949,\n",
         {{.line = 1, .kind = Kind::kNumberWraps, .field = "65539", .which = Field::kMonth, .read_as = "3"}}, true},
        {"a blank before # makes a holiday of a comment", " #X,2,d27,1949,\n",
         {{.line = 1, .kind = Kind::kCommentAfterBlank, .field = " #X"}}, true},
        {"so do a TAB and an ideographic space, said once", "\t#X,2,d27,1949,\n\xe3\x80\x80#Y,2,d28,1949,\n",
         {{.line = 1, .kind = Kind::kCommentAfterBlank, .field = "\t#X"},
          {.line = 2, .kind = Kind::kCommentAfterBlank, .field = "\xe3\x80\x80#Y"}},
         true},
        {"more than six fields", "A,1,d1,1948,,Foundation Day, Tokyo\n",
         {{.line = 1, .kind = Kind::kExtraFields, .field = " Tokyo"}}, false},
        {"an empty name", ",1,d1,1948,\n", {{.line = 1, .kind = Kind::kEmptyName}}, false},
        {"a name of blanks", " \xe3\x80\x80,1,d1,1948,\n", {{.line = 1, .kind = Kind::kBlankName, .field = " \xe3\x80\x80"}},
         false},
        {"an English name of blanks", "A,1,d1,1948,,  \n", {{.line = 1, .kind = Kind::kBlankEnglishName, .field = "  "}},
         false},
        {"an English name that is not ASCII", "A,1,d1,1948,,\xe5\x85\x83\xe6\x97\xa5\n",
         {{.line = 1, .kind = Kind::kEnglishNotAscii, .field = "\xe5\x85\x83\xe6\x97\xa5"}}, false},
        {"a TAB in a name", "A\tB,1,d1,1948,\n", {{.line = 1, .kind = Kind::kControlInName, .field = "A\tB"}},
         false},
        {"an ESC in a name", "\x1b[2J,1,d1,1948,\n",
         {{.line = 1, .kind = Kind::kControlInName, .field = "\x1b[2J"}}, false},
        {"a byte-order mark inside a name, as cat of two files leaves it",
         "A,1,d1,1948,\n\xef\xbb\xbf" "B,6,d1,2025,\nC\xef\xbb\xbf,6,d2,2025,\n",
         {{.line = 2, .kind = Kind::kByteOrderMarkInName, .field = "\xef\xbb\xbf" "B"},
          {.line = 3, .kind = Kind::kByteOrderMarkInName, .field = "C\xef\xbb\xbf"}},
         false},
        {"a UTF-8 line in a code page 932 file", "\x8c\xb3\x93\xfa,1,d1,1948,\n\xe4\xbc\x9a,6,d1,2025,\n",
         {{.line = 2, .kind = Kind::kUtf8InCp932, .field = "\xe4\xbc\x9a"}}, false},
        {"a stray Latin-1 byte in a UTF-8 file", "\xe5\x85\x83,1,d1,1948,\n\xe6\x97\xa5,1,d2,1948,\ncaf\xe9,1,d3,1948,\n",
         {{.line = 3, .kind = Kind::kNotUtf8, .field = "caf\xe9,1,d3,1948,"}}, false},
        {"UTF-16, whatever its lines", std::string("\xff\xfe" "A\0,\0" "1\0", 8),
         {{.line = 0, .kind = Kind::kUtf16}},
         true},
        {"UTF-16 without a byte-order mark", std::string("A\0,\0" "1\0,\0" "d\0" "1\0", 12),
         {{.line = 0, .kind = Kind::kUtf16}}, true},
        {"lines ended by CR alone: one line, a comment", "# rules\rA,1,d1,1948,\r",
         {{.line = 0, .kind = Kind::kCrOnlyLineEnds}, {.line = 0, .kind = Kind::kNoDefinitionLine}}, true},
        {"CR CR LF, then CR alone: the comment takes in the rule after it", "# a\r\r\n# b\rA,1,d1,1948,\r",
         {{.line = 0, .kind = Kind::kCrOnlyLineEnds}, {.line = 0, .kind = Kind::kNoDefinitionLine}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RuleFile file(c.text);  // the findings' fields are views into it
        // Takes no years, unlike CheckRuleFile, yet lines for the years 26 or 2150 are still
        // reported as outside: it measures them against a range of its own.
        const std::vector<RuleFinding> found = LenientReadings(file);
        // A mismatch in here does not end the test, so the check below runs for each row in any
        // case.
        expect_same(found, c.findings);
        // One finding that may change the holidays is enough for the row, however many others
        // stand beside it.
        EXPECT_EQ(std::any_of(found.begin(), found.end(), MayChangeHolidays), c.may_change_holidays);
    }
}

// The counterpart of the table above: readings that look odd but lose nothing must give no
// finding, or a user would be told of mistakes in a good file.
TEST(LenientReadings, NoneInAPlainFileNorInCrLfLines)
{
    // The fourth text ends in CR CR without an LF. Nothing follows those CRs, so no rule is
    // swallowed, whereas in the rows above a lone CR stands before more text. In the last text
    // each line touches the covered years: 1800 to 1900 by its final year, 2099 by its first, and
    // the year 0 without an end by all of them.
    for (const char* text : {"A,1,d1,1948,\nB,7,w3d2,2003,2010\nC,3,eqx,1949,\n", "A,1,d1,1948,\r\nB,1,d2,1948,\r\n",
                             // CR CR LF, as a CR LF file gets through a tool that adds a CR to each LF:
                             // each CR is dropped, so the lines are the file's.
                             "A,1,d1,1948,\r\r\nB,1,d2,1948,\r\r\n", "A,1,d1,1948,\r\r\nB,1,d2,1948,\r\r",
                             "\x8c\xb3\x93\xfa,1,d1,1948,\n",
                             // No English name, an empty one, and the commas a spreadsheet pads rows with.
                             "A,1,d1,1948,\nB,1,d2,1948,,\nC,1,d3,1948,,Day\nD,1,d4,1948,,Day,,\n",
                             // A name with blanks in it, "#" not first, and years that reach the covered ones.
                             "A b\xe3\x80\x80" "c,1,d1,1800,1900\nX#1,1,d2,2099,\nY,1,d3,0,\n"}) {
        SCOPED_TRACE(text);
        // A temporary file will do here, because only the number of findings is asked for and no
        // field is read after the statement.
        EXPECT_TRUE(LenientReadings(RuleFile(text)).empty());
    }
}

}  // namespace
}  // namespace twnalo
