// nalo check, as a process: each finding with its line, and the shipped file
// clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

TEST(NaloCheck, ReportsEachKindOfMistake)
{
    const std::string mistakes = Fixture("mistakes.csv");
    ExpectOutcomes({
        {"one of each", {"check", "--file", mistakes}, 1,
         mistakes + ":3: fewer than five fields (name,month,day rule,first year,last year)\n" +
             mistakes + ":4: first year out of range: '99999999999'\n" +
             mistakes + ":5: asks for 1948-02-30, a day that does not exist, first in 1948 (152 years in all)\n" +
             mistakes + ":6: never holds: first year 2010 is after last year 2000\n" +
             mistakes + ":7: gives 1990-01-01 as line 2 does, first in 1990 (2 years in all)\n" +
             mistakes + ": 6 definition lines, 1900 to 2099: 5 problems\n",
         ""},
        {"a clean file", {"--file", Fixture("sample.csv"), "check"}, 0,
         Fixture("sample.csv") + ": 4 definition lines, 1900 to 2099: no problems\n", ""},
        {"a file that cannot be opened", {"check", "--file", Fixture("absent.csv")}, 2, "", kMissing},
    });
}

TEST(NaloCheck, TheShippedFileIsClean)
{
    const Outcome o = RunCommand(kNalo, {"check", "--file", kShipped.string()});
    // The output is shown on failure because the findings, with their line numbers, are in it.
    EXPECT_EQ(o.status, 0) << o.out;
    // The summary line alone.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
    EXPECT_TRUE(o.out.starts_with(kShipped.string() + ": ")) << o.out;
    // The number of definition lines is left open between the two checks, so adding a rule to the
    // shipped file does not break this test.
    EXPECT_TRUE(o.out.ends_with(" definition lines, 1900 to 2099: no problems\n")) << o.out;
    EXPECT_EQ(o.err, "");
}

}  // namespace
