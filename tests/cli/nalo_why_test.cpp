// nalo why, as a process: each holiday's line, rule and reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

// Each case is a label, the arguments, the exit status, standard output and standard error. In
// these cases status 0 means that every day asked about is a holiday, 1 that at least one is not,
// and 2 that the run ended on an error with nothing on standard output. The answers come in the
// order of the arguments, not of the dates: the first case gives 22 September before 6 May.
TEST(NaloWhy, ExplainsEachHolidayOnEachDay)
{
    const std::string reasons = Fixture("reasons.csv");
    // Shared by two cases, so the block has to read the same whether the other days asked about
    // are holidays or not. The number after the file name is the line of the rule in that file.
    const std::string citizens =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  22 September, in 2026 only\n"
        "  a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)\n";
    // The 振替休日 of 1 June ends after its rule line, with no reason given, where the one of 6 May
    // names the Sunday three days before it. Both days in the bad_lines.csv case fall in 2003, so
    // its two messages are expected once, not once a day.
    ExpectOutcomes({
        {"a citizens' holiday, a substitute, and a rule the listing does not bear out",
         {"why", "--file", reasons, "2026-09-22", "2026-05-06", "2026-06-01"}, 0,
         citizens +
             "2026-05-06 振替休日\n"
             "  reasons.csv:5: 振替休日,5,d6,2026,2026\n"
             "  6 May, in 2026 only\n"
             "  in place of 憲法記念日 (2026-05-03, a Sunday)\n"
             "2026-06-01 振替休日\n"
             "  reasons.csv:9: 振替休日,6,d1,2026,2026\n"
             "  1 June, in 2026 only\n",
         ""},
        {"each rule form in words", {"why", "--file", reasons, "2026-05-03", "2026-09-21", "2026-09-23"}, 0,
         "2026-05-03 憲法記念日\n  reasons.csv:2: 憲法記念日,5,d3,1949,\n  3 May, every year from 1949\n"
         "2026-09-21 敬老の日\n  reasons.csv:6: 敬老の日,9,w3d2,2003,\n"
         "  the third Monday of September, every year from 2003\n"
         "2026-09-23 秋分の日\n  reasons.csv:8: 秋分の日,9,eqx,1948,\n"
         "  the autumnal equinox day by the equinox formula, every year from 1948\n",
         ""},
        {"no holiday: the next one, maybe in a later year, and status 1",
         {"why", "--file", reasons, "2026-05-07", "2026-09-22", "2026-12-01"}, 1,
         "2026-05-07: no holiday\n  next: 2026-06-01 振替休日\n" + citizens +
             "2026-12-01: no holiday\n  next: 2027-05-03 憲法記念日\n",
         ""},
        {"json", {"why", "--file", reasons, "--format", "json", "2026-05-06", "2026-05-07"}, 1,
         "[\n"
         "  {\"date\": \"2026-05-06\", \"name\": \"振替休日\", \"file\": \"reasons.csv\", \"line\": 5, "
         "\"text\": \"振替休日,5,d6,2026,2026\", \"rule\": {\"words\": \"6 May, in 2026 only\", \"form\": "
         "\"fixed day\", \"month\": 5, \"day\": 6, \"first_year\": 2026, \"last_year\": 2026}, \"reason\": "
         "{\"kind\": \"substitute\", \"words\": \"in place of 憲法記念日 (2026-05-03, a Sunday)\", \"for\": "
         "{\"date\": \"2026-05-03\", \"name\": \"憲法記念日\"}}},\n"
         "  {\"date\": \"2026-05-07\", \"name\": null, \"next\": {\"date\": \"2026-06-01\", \"name\": "
         "\"振替休日\"}}\n"
         "]\n",
         ""},
        {"the listing's messages, once a year, and no answer after them",
         {"why", "--file", Fixture("bad_lines.csv"), "2003-01-01", "2003-07-21"}, 2, "", kBadLine3 + kBadLine5},
        {"a file that cannot be opened", {"why", "--file", Fixture("absent.csv"), "2026-01-01"}, 2, "", kMissing},
    });
}

TEST(NaloWhy, OnTheShippedFile)
{
    const Outcome o = RunCommand(kNalo, {"why", "--file", kShipped.string(), "2019-05-06", "2019-05-02"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // The line feeds at both ends of the text make it match a whole line, whatever line numbers
    // the shipped file has.
    EXPECT_NE(o.out.find("\n  in place of こどもの日 (2019-05-05, a Sunday)\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n  a day between two holidays: 即位の日 (2019-05-01) and 憲法記念日 (2019-05-03)\n"),
              std::string::npos)
        << o.out;
}

}  // namespace
