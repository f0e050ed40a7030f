// nalo workday and workdays, as a process: days, steps, rolls and counts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

// How the expected numbers come about: a count takes in both end days, so 1 to 10 May 2025 with no
// weekend is ten days less the holidays of the 3rd to the 6th, 6. January 2025 has 23 weekdays,
// less the 1st and the 13th, 21. A step counts working days only: from Friday 10 January 2025, +1
// passes the weekend and the holiday of Monday the 13th and gives the 14th. +0 moves a day off on
// to the next working day, Saturday 3 May to the 7th.
TEST(NaloWorkday, WorkingDaysOfTheShippedFile)
{
    const std::string shipped = kShipped.string();
    // Added with --also, this file takes more days off on top of the shipped ones: the count for
    // 2025 falls from 246 to 241, and three working days back from 6 January 2025 end on 25
    // December instead of the 31st.
    const std::string year_end = Fixture("year_end.csv");
    // For a date argument that is itself out of range, as 2100-01-01: this one goes through
    // UsageError.
    const auto beyond = [](const std::string& what) {
        return UsageError(what + " is after 2099-12-31, the last day the holiday file covers");
    };
    // A step or roll from a day that is right to one outside is no fault of
    // the arguments' form: no pointer at --help.
    const auto step_beyond = [](const std::string& what) {
        return "nalo: " + what + " is after 2099-12-31, the last day the holiday file covers\n";
    };
    // 1 January 1900 is a Monday and no holiday in the shipped file, so one step back from the 2nd
    // still has an answer and the second step leaves the range.
    const auto step_before = [](const std::string& what) {
        return "nalo: " + what + " is before 1900-01-01, the first day the holiday file covers\n";
    };
    // With --roll the day is rolled first and the steps are counted from where it lands: Sunday 3
    // May 2026 rolled backward is Friday the 1st, and two working days on, past the holidays to
    // the 6th, is the 8th. A verdict on a day exits 1 for a day off and 0 for a working day, in
    // JSON too; a count or a step that has an answer exits 0, even for a count of 0. A holiday's
    // name goes before the weekday, so Sunday 4 May 2025 answers with みどりの日.
    ExpectOutcomes({
        {"a year's working days", {"--file", shipped, "workdays", "--from", "2025-01-01", "--to", "2025-12-31"}, 0,
         "246\n", ""},
        {"with the company's year end", {"--file", shipped, "--also", year_end, "workdays", "--from", "2025-01-01",
                                         "--to", "2025-12-31"},
         0, "241\n", ""},
        {"one day, a holiday", {"--file", shipped, "workdays", "--from", "2025-05-05", "--to", "2025-05-05"}, 0,
         "0\n", ""},
        {"no weekend", {"--file", shipped, "workdays", "--from", "2025-05-01", "--to", "2025-05-10", "--weekend",
                        "none"},
         0, "6\n", ""},
        {"a holiday", {"--file", shipped, "workday", "2025-05-05"}, 1, "こどもの日\n", ""},
        {"a weekend holiday gives its name", {"--file", shipped, "workday", "2025-05-04"}, 1, "みどりの日\n", ""},
        {"a weekend day", {"--file", shipped, "workday", "2025-05-10"}, 1, "Saturday\n", ""},
        {"a working day", {"--file", shipped, "workday", "2025-05-07"}, 0, "working day\n", ""},
        {"Friday +1 over a holiday Monday", {"--file", shipped, "workday", "2025-01-10", "+1"}, 0, "2025-01-14\n",
         ""},
        {"back across the year end", {"--file", shipped, "workday", "2025-01-06", "-3"}, 0, "2024-12-31\n", ""},
        {"back across the company's year end", {"--file", shipped, "--also", year_end, "workday", "2025-01-06",
                                                "-3"},
         0, "2024-12-25\n", ""},
        {"+0 on a weekend", {"--file", shipped, "workday", "2025-05-03", "+0"}, 0, "2025-05-07\n", ""},
        {"a step past the last day", {"--file", shipped, "workday", "2099-12-29", "+3"}, 2, "",
         step_beyond("3 working days after 2099-12-29")},
        {"a step before the first day", {"--file", shipped, "workday", "1900-01-02", "-2"}, 2, "",
         step_before("2 working days before 1900-01-02")},
        {"a day past the last", {"--file", shipped, "workday", "2100-01-01"}, 2, "", beyond("2100-01-01")},
        {"json: the count", {"--file", shipped, "workdays", "--from", "2025-01-01", "--to", "2025-01-31",
                             "--format", "json", "--weekend", "sun,sat"},
         0, "{\"from\": \"2025-01-01\", \"to\": \"2025-01-31\", \"weekend\": [\"sat\", \"sun\"], \"workdays\": 21}\n",
         ""},
        {"json: the day", {"--file", shipped, "--also", year_end, "workday", "2025-12-31", "--format", "json"}, 1,
         "{\"date\": \"2025-12-31\", \"workday\": false, \"weekday\": \"Wednesday\", \"weekend\": false, "
         "\"holidays\": [\"大晦日\"]}\n",
         ""},
        {"json: the step", {"--file", shipped, "workday", "2025-05-02", "+1", "--format", "json", "--weekend",
                            "none"},
         0, "{\"from\": \"2025-05-02\", \"step\": 1, \"weekend\": [], \"date\": \"2025-05-07\"}\n", ""},
        // Rolls: a due date on the 31st of May 2026, a Sunday.
        {"modified following turns back at the month's end",
         {"--file", shipped, "workday", "2026-05-31", "--roll", "modified-following"}, 0, "2026-05-29\n", ""},
        {"following crosses into June", {"--file", shipped, "workday", "2026-05-31", "--roll", "following"}, 0,
         "2026-06-01\n", ""},
        {"preceding, then two on over Golden Week",
         {"--file", shipped, "workday", "2026-05-03", "+2", "--roll", "backward"}, 0, "2026-05-08\n", ""},
        {"a roll beyond the last day",
         {"--file", shipped, "--also", year_end, "workday", "2099-12-31", "--roll", "following"}, 2, "",
         step_beyond("2099-12-31 rolled following")},
        {"a roll, then a step beyond the last day",
         {"--file", shipped, "workday", "2099-12-30", "+2", "--roll", "preceding"}, 2, "",
         step_beyond("2099-12-30 rolled preceding, then 2 working days on")},
        // The end named is the one the walk left by: the roll's, whichever way the step goes.
        {"a roll before the first day, then a step on",
         {"--file", shipped, "workday", "1900-01-01", "+1", "--roll", "preceding", "--weekend", "mon"}, 2, "",
         step_before("1900-01-01 rolled preceding, then 1 working day on")},
        {"a roll past the last day, then a step back",
         {"--file", shipped, "workday", "2099-12-31", "-1", "--roll", "following", "--weekend", "thu"}, 2, "",
         step_beyond("2099-12-31 rolled following, then 1 working day back")},
        {"a roll that stays, then a step back past the first day",
         {"--file", shipped, "workday", "1900-01-01", "-1", "--roll", "following", "--weekend", "mon"}, 2, "",
         step_before("1900-01-01 rolled following, then 1 working day back")},
        {"json: the roll", {"--file", shipped, "workday", "2026-05-31", "--roll", "modified-following", "--format",
                            "json"},
         0,
         "{\"from\": \"2026-05-31\", \"step\": 0, \"roll\": \"modified-following\", \"weekend\": [\"sat\", "
         "\"sun\"], \"date\": \"2026-05-29\"}\n",
         ""},
    });
}

}  // namespace
