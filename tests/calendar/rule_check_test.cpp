#include "calendar/rule_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twnalo {
namespace {

using Kind = RuleFinding::Kind;
using enum HolidayDefCause;

// A finding as a row of a table: the file's text outlives the findings.
struct Expected {
    std::int64_t line;
    Kind kind;
    HolidayDefCause cause = kNone;
    std::string field = "";
    std::int32_t year = 0;
    unsigned month = 0, day = 0;
    int years = 0;
    std::int64_t earlier_line = 0;
    std::optional<std::int32_t> first_year = std::nullopt, last_year = std::nullopt;
};

void expect_findings(const std::string& text, const std::vector<Expected>& expected, std::int32_t first = 1900,
                     std::int32_t last = 2099)
{
    const RuleFile file(text);
    const std::vector<RuleFinding> found = CheckRuleFile(file, first, last);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& e = expected[i];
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
    }
}

TEST(CheckRuleFile, EachKindOfMistakeOnceAtItsLine)
{
    const std::string text =
        "# comments, empty lines and good lines give nothing\n"   // 1
        "\n"                                                       // 2
        "元日,1,d1,1948,\n"                                         // 3
        "fewer,1,d1\n"                                             // 4
        "A,1,d1,99999999999,\n"                                    // 5
        "B,1,d1,1948,99999999999\n"                                // 6
        "C,99999999999,d1,1948,\n"                                 // 7
        "D,1,d99999999999,1948,\n"                                 // 8
        "E,2,d29,1948,\n"                                          // 9
        "F,4,w5d2,2000,2020\n"                                     // 10
        "G,13,w2d2,2003,2003\n"                                    // 11
        "H,1,d1,2005,2000\n"                                       // 12
        "I,1,W2D2,1948,\n"                                         // 13
        "J,6,eqx,1948,\n"                                          // 14
        "K,1,d1,1800,1850\n"                                       // 15
        "L,1,d1,2150,\n"                                           // 16
        "元日だ,1,d1,1990,1995\n"                                   // 17: 3 gives 1 January too
        "M,5,d5,2000,2000\n"                                       // 18
        "N,5,w1d1,2000,2000\n"                                     // 19: the first Sunday of May 2000 is the 7th
        "O,5,d7,2000,2000\n"                                       // 20: as 19
        "P,5,d7,2000,2000\n"                                       // 21: as 19 (and 20)
        " # no comment\n";                                         // 22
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
        {13, Kind::kUnknownDayRule, kNone, "W2D2"},
        {14, Kind::kEquinoxMonth, kNone, "6"},
        {15, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 1800, 1850},
        {16, Kind::kOutsideRange, kNone, "", 0, 0, 0, 0, 0, 2150},
        {17, Kind::kDuplicate, kNone, "", 1990, 1, 1, 6, 3},
        {20, Kind::kDuplicate, kNone, "", 2000, 5, 7, 1, 19},
        {21, Kind::kDuplicate, kNone, "", 2000, 5, 7, 1, 19},
        {22, Kind::kMalformed, kFewerThanFiveFields},
    });
}

TEST(CheckRuleFile, CleanFilesAndTheYearsAskedAbout)
{
    struct Case {
        const char* what;
        std::string text;
        std::int32_t first, last;
        std::vector<Expected> findings;
    };
    const Case cases[] = {
        {"an empty file", "", 1900, 2099, {}},
        {"only a comment", "# only a comment\n\n", 1900, 2099, {}},
        {"good lines", "A,1,d1,1948,\r\nB,7,w3d2,2003,\r\nC,3,eqx,1949,\r\nD,9,eqx,1948,\r\n", 1900, 2099, {}},
        {"29 February of leap years only", "A,2,d29,2004,2004\n", 1900, 2099, {}},
        {"only the years asked about count", "A,2,d29,1948,\n", 2004, 2004, {}},
        {"and give the first year", "A,2,d29,1948,\n", 2003, 2004,
         {{1, Kind::kNoSuchDay, kNone, "", 2003, 2, 29, 1}}},
        {"an empty range evaluates no year", "A,1,d1,1948,\n", 2004, 2003, {{1, Kind::kOutsideRange}}},
        {"a code page 932 month reads as month 0", "A,\x82\x52,d1,1948,\n", 1900, 2099,
         {{1, Kind::kNoSuchDay, kNone, "", 1948, 0, 1, 152}}},
        {"a code page 932 day rule, as the file has it", "A,1,\x82\x84\x82\x54,1948,\n", 1900, 2099,
         {{1, Kind::kUnknownDayRule, kNone, "\x82\x84\x82\x54"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_findings(c.text, c.findings, c.first, c.last);
    }
}

}  // namespace
}  // namespace twnalo
