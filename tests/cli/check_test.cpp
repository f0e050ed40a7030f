#include "cli/check.h"

#include <gtest/gtest.h>

namespace twnalo::cli {
namespace {

// The findings of text, worded as nalo check words them: "line: text" lines.
std::string findings_of(std::string_view text, std::int32_t first = 1900, std::int32_t last = 2099)
{
    const RuleFile file{std::string(text)};
    std::string out;
    for (const RuleFinding& f : CheckRuleFile(file, first, last)) {
        out += std::to_string(f.line_number) + ": " + FindingText(file, f, first, last) + "\n";
    }
    return out;
}

TEST(FindingText, EachKindOfMistakeInWords)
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
        "元日だ,1,d1,1990,1995\n"                                   // 17
        "M,5,d5,2000,2000\n"                                       // 18
        "N,5,w1d1,2000,2000\n"                                     // 19
        "O,5,d7,2000,2000\n"                                       // 20
        "P,5,d7,2000,2000\n"                                       // 21
        " # no comment\n";                                         // 22
    EXPECT_EQ(findings_of(text),
              "4: fewer than five fields (name,month,day rule,first year,last year)\n"
              "5: first year out of range: '99999999999'\n"
              "6: last year out of range: '99999999999'\n"
              "7: month out of range: '99999999999'\n"
              "8: day out of range: 'd99999999999'\n"
              "9: asks for 1949-02-29, a day that does not exist, first in 1949 (114 years in all)\n"
              "10: asks for 2000-04-31, a day that does not exist, first in 2000 (14 years in all)\n"
              "11: asks for 2003-13-01, a day that does not exist, first in 2003 (1 year in all)\n"
              "12: never holds: first year 2005 is after last year 2000\n"
              "13: never holds: the day rule 'W2D2' is none of d<day>, w<n>d<weekday> and eqx\n"
              "14: never holds: eqx needs month 3 or 9, not '6'\n"
              "15: never holds in 1900 to 2099 (first year 1800, last year 1850)\n"
              "16: never holds in 1900 to 2099 (first year 2150)\n"
              "17: gives 1990-01-01 as line 3 does, first in 1990 (6 years in all)\n"
              "20: gives 2000-05-07 as line 19 does, first in 2000 (1 year in all)\n"
              "21: gives 2000-05-07 as line 19 does, first in 2000 (1 year in all)\n"
              "22: fewer than five fields (name,month,day rule,first year,last year)\n");
}

TEST(FindingText, NamesTheFieldInUtf8AndTheRange)
{
    EXPECT_EQ(findings_of("A,1,\x82\x84\x82\x54,1948,\n"),
              "1: never holds: the day rule 'ｄ５' is none of d<day>, w<n>d<weekday> and eqx\n");
    EXPECT_EQ(findings_of("A,1,d1,1948,\n", 2004, 2003), "1: never holds in 2004 to 2003\n");
}

TEST(CheckReport, PathLineTextAndASummary)
{
    const RuleFile lines("# c\nA,1,d1,1948,\nB\nC,1,d1,1800,1800\n");
    RuleFinding bad;
    bad.line_number = 3;
    bad.cause = HolidayDefCause::kFewerThanFiveFields;
    RuleFinding never;
    never.kind = RuleFinding::Kind::kOutsideRange;
    never.line_number = 4;
    never.first_year = never.last_year = 1800;
    EXPECT_EQ(CheckReport("r.csv", lines, {}, 1900, 2099), "r.csv: 3 definition lines, 1900 to 2099: no problems\n");
    EXPECT_EQ(CheckReport("r.csv", lines, {bad}, 1900, 2099),
              "r.csv:3: fewer than five fields (name,month,day rule,first year,last year)\n"
              "r.csv: 3 definition lines, 1900 to 2099: 1 problem\n");
    EXPECT_EQ(CheckReport("r.csv", lines, {bad, never}, 1900, 2099),
              "r.csv:3: fewer than five fields (name,month,day rule,first year,last year)\n"
              "r.csv:4: never holds in 1900 to 2099 (first year 1800, last year 1800)\n"
              "r.csv: 3 definition lines, 1900 to 2099: 2 problems\n");
}

}  // namespace
}  // namespace twnalo::cli
