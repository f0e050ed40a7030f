// nalo --date, as a process: the names of the days asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

// With --date the exit status is the answer: 0 when the days asked are holidays, 1 as soon as one
// is not, 2 when the rules cannot be relied on. A hit among misses does not mend it: 2003-07-21 is
// found between two misses and the run still ends with 1.
TEST(NaloQuery, PrintsTheNamesOfADay)
{
    // The cases on this file expect an empty standard error, so a line to mend in it would fail
    // them.
    const std::string shipped = kShipped.string();
    // Three of its rows fall on 2000-01-01, 元日 twice, and none is merged; its pointer at check
    // leaves the status as it was.
    const std::string names = Fixture("names.csv");
    // In json a missed day leaves no row, so only the status tells of 2019-05-07.
    ExpectOutcomes({
        {"a hit", {"--file", shipped, "--date", "2019-05-01"}, 0, "即位の日\n", ""},
        {"a miss prints nothing", {"--file", shipped, "--date", "2019-05-07"}, 1, "", ""},
        {"two holidays on one day, in file order", {"--file", names, "--date", "2000-01-01"}, 0,
         "元日\n二つ目\n元日\n", ToMend(names)},
        // Several days: each answer after its day, a day without a holiday as its day alone.
        {"several days, all hits", {"--file", shipped, "--date", "2003-07-21", "--date", "2019-05-01"}, 0,
         "2003-07-21\t海の日\n2019-05-01\t即位の日\n", ""},
        {"several days, a miss first and a day of two holidays", {"--file", names, "--date", "2026-01-02", "--date",
                                                                  "2000-01-01"},
         1, "2026-01-02\n2000-01-01\t元日\n2000-01-01\t二つ目\n2000-01-01\t元日\n", ToMend(names)},
        {"several days, one asked twice, each in the order asked",
         {"--file", shipped, "--date", "2003-07-22", "--date", "2003-07-21", "--date", "2003-07-22"}, 1,
         "2003-07-22\n2003-07-21\t海の日\n2003-07-22\n", ""},
        {"a day that is no holiday", {"--file", shipped, "--date", "1900-01-01"}, 1, "", ""},
        {"a query in a format", {"--file", shipped, "--format", "json", "--date", "2019-05-01", "--date",
                                 "2019-05-07"},
         1, "[\n  {\"date\": \"2019-05-01\", \"name\": \"即位の日\"}\n]\n", ""},
        {"the listing's messages, once a year, and no answer after them",
         {"--file", Fixture("bad_lines.csv"), "--date", "2003-01-01", "--date", "2003-07-21"}, 2, "",
         kBadLine3 + kBadLine5},
        {"a file that cannot be opened", {"--file", Fixture("absent.csv"), "--date", "2003-01-01"}, 2, "",
         kMissing},
    });
}

}  // namespace
