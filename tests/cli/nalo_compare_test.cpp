// nalo compare, as a process: a rule file against an official list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::TempDir;

// Missing and extra are seen from the rule file: missing is a day that the official list alone
// has, extra one that the rule file alone has. Either gives status 1, while names that differ do
// so only with --names. An input that cannot be used gives status 2 and no comparison.
TEST(NaloCompare, WithTheOfficialList)
{
    const std::string shipped = kShipped.string();
    const std::string agrees = Fixture("official_2019_2020.csv");
    const std::string differs = Fixture("official_differences.csv");
    // Used by two rows, with and without --names: the report must be the same and the exit status
    // alone may change. Its nine lines are the 9 names of the summary.
    const std::string conventions =
        "name    2019-04-30 国民の休日 here, 休日 there\n"
        "name    2019-05-01 即位の日 here, 休日（祝日扱い） there\n"
        "name    2019-05-02 国民の休日 here, 休日 there\n"
        "name    2019-05-06 振替休日 here, 休日 there\n"
        "name    2019-08-12 振替休日 here, 休日 there\n"
        "name    2019-10-22 即位礼正殿の儀 here, 休日（祝日扱い） there\n"
        "name    2019-11-04 振替休日 here, 休日 there\n"
        "name    2020-02-24 振替休日 here, 休日 there\n"
        "name    2020-05-06 振替休日 here, 休日 there\n" +
        agrees + ": 2019 to 2020, 40 days: 0 missing, 0 extra, 9 names differ\n";
    ExpectOutcomes({
        {"every date agrees; the official names are counted", {"compare", "--file", shipped, agrees}, 0,
         conventions, ""},
        {"--names fails on them", {"compare", "--names", "--file", shipped, agrees}, 1, conventions, ""},
        {"a date given twice is said, and counted once",
         {"compare", "--file", Fixture("sample.csv"), Fixture("official_date_twice.csv")}, 1,
         "extra   2019-03-21 春分の日 (sample.csv:4, not in the official list)\n"
         "extra   2019-07-15 海の日 (sample.csv:5, not in the official list)\n" +
             Fixture("official_date_twice.csv") + ": 2019 to 2019, 2 days: 0 missing, 2 extra, 0 names differ\n",
         "nalo: " + Fixture("official_date_twice.csv") + ":4: 2019-01-01 given again (first on line 2)\n"},
        {"a missing date given twice is one day missing",
         {"compare", "--file", Fixture("sample.csv"), Fixture("official_missing_twice.csv")}, 1,
         "missing 2019-02-11 建国記念の日 (in the official list, not in sample.csv)\n" +
             Fixture("official_missing_twice.csv") + ": 2019 to 2019, 5 days: 1 missing, 0 extra, 0 names differ\n",
         "nalo: " + Fixture("official_missing_twice.csv") + ":5: 2019-02-11 given again (first on line 4)\n"},
        {"one of each difference", {"compare", "--file", shipped, differs}, 1,
         "name    2020-02-24 振替休日 here, 休日 there\n"
         "name    2020-05-06 振替休日 here, 休日 there\n"
         "name    2020-11-03 文化の日 here, 明治節 there\n"
         "extra   2020-11-23 勤労感謝の日 (Nalo_ja.csv:345, not in the official list)\n"
         "missing 2020-12-31 大晦日 (in the official list, not in Nalo_ja.csv)\n" +
             differs + ": 2020 to 2020, 18 days: 1 missing, 1 extra, 3 names differ\n",
         ""},
        {"a day that does not exist: its line, status 2", {"compare", "--file", shipped,
                                                            Fixture("official_no_such_day.csv")},
         2, "", "nalo: " + Fixture("official_no_such_day.csv") + ":3: no such day: '2019/2/29'\n"},
        {"a rule file is no official list", {"compare", "--file", shipped, shipped}, 2, "",
         "nalo: " + shipped + ":2: not a date (YYYY/M/D or YYYY-MM-DD): '# Nalo_ja.csv: the national holidays and "
         "days off of Japan'\n"},
        {"an official list that cannot be opened", {"compare", "--file", shipped, Fixture("absent.csv")}, 2, "",
         "nalo: cannot open the official list '" + Fixture("absent.csv") + "'\n"},
        {"a rule file that cannot be opened", {"compare", "--file", Fixture("absent.csv"), agrees}, 2, "", kMissing},
    });
    // Two holidays of the rule file on a day the official list lacks: one
    // day extra, with both lines.
    const TempDir dir;
    // The first two rules give 2019-01-01 and, as the second Monday of January, 2019-01-14, both
    // in the official list. The last two fall together on 1 June, which it lacks.
    const std::string two_on_one_day =
        dir.write("two.csv", "元日,1,d1,2019,\n成人の日,1,w2d2,2019,\n会社創立記念日,6,d1,2019,2019\n"
                             "創業者の日,6,d1,2019,2019\n").string();
    // Its five days are 1 and 14 January, 11 February, 21 March and 15 July of 2019; the second
    // row for 11 February adds none.
    const std::string official = Fixture("official_missing_twice.csv");
    const Outcome o = RunCommand(kNalo, {"compare", "--file", two_on_one_day, official});
    EXPECT_EQ(o.status, 1);
    // The rows follow the dates, with missing and extra mixed. Names and rule lines of the shared
    // day are joined by a slash in the same order, 3/4, and the day counts as 1 extra. Of the 5
    // official days, the 2 that two.csv has leave 3 missing.
    EXPECT_EQ(o.out, "missing 2019-02-11 建国記念の日 (in the official list, not in two.csv)\n"
                     "missing 2019-03-21 春分の日 (in the official list, not in two.csv)\n"
                     "extra   2019-06-01 会社創立記念日/創業者の日 (two.csv:3/4, not in the official list)\n"
                     "missing 2019-07-15 海の日 (in the official list, not in two.csv)\n" +
                         official + ": 2019 to 2019, 5 days: 3 missing, 1 extra, 0 names differ\n");
    // The note on the repeated date stays apart from the report, so standard output holds
    // differences and the summary alone.
    EXPECT_EQ(o.err, "nalo: " + official + ":5: 2019-02-11 given again (first on line 4)\n");
}

}  // namespace
