// nalo listing years, as a process: the rows of each format, ranges, the
// names in either language.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::TempDir;

// An empty listing is no failure: 1900 ends with 0 and prints nothing. Status 2 comes with a
// message, and rows already found are still printed.
TEST(NaloList, ExitStatusAndOutput)
{
    // The two faulty files differ in how far the listing gets. A malformed line is passed over, so
    // the July row is still printed; a day that does not exist stops the year there, leaving the
    // row found before it. 2100 is past 2099, yet the rules still work: 1 January is a Friday, so
    // the second Monday is the 11th.
    ExpectOutcomes({
        {"version", {"--version"}, 0, "Tarnwick/Holiday Ver.1.0\n", ""},
        {"a file and a year", {"--file", Fixture("sample.csv"), "2003"}, 0, kSample2003, ""},
        {"a year outside 1900 to 2099 is listed as it is", {"--file=" + Fixture("sample.csv"), "2100"}, 0,
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n",
         ""},
        {"a year in which no rule holds", {"--file", Fixture("sample.csv"), "1900"}, 0, "", ""},
        {"bad lines: every message, and the listing goes on",
         {"--file", Fixture("bad_lines.csv"), "2003"}, 2,
         "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n", kBadLine3 + kBadLine5},
        {"a day that does not exist ends the listing with the error report",
         {"--file", Fixture("no_such_day.csv"), "2003"}, 2, "2003/01/01(Wed)\t元日\n", NoSuchDay(2003)},
        {"a file that cannot be opened", {"--file", Fixture("absent.csv"), "2003"}, 2, "", kMissing},
        {"a folder is no file", {"--file", kFixtures.string(), "2003"}, 2, "",
         CannotRead(kFixtures.string(), "it is a folder, not a file")},
        {"a device is no file", {"--file", kDevice, "2026"}, 2, "",
         CannotRead(kDevice, "it is no regular file (a pipe, a device or a socket)")},
    });
}

// A malformed line is the same in every year, so a range reports it once. Whether a day exists
// depends on the year, so that error comes for 2003 and again for 2004.
TEST(NaloList, RangesListEveryYearInTurn)
{
    const std::string sample = Fixture("sample.csv");
    // 2002 lacks the 海の日 row that 2003 and 2004 have, so the first case also shows that each year
    // is worked out by itself.
    ExpectOutcomes({
        {"three years", {"--file", sample, "--from", "2002", "--to", "2004"}, 0,
         "2002/01/01(Tue)\t元日\n2002/01/14(Mon)\t成人の日\n2002/03/21(Thu)\t春分の日\n" + kSample2003 +
             "2004/01/01(Thu)\t元日\n2004/01/12(Mon)\t成人の日\n2004/03/20(Sat)\t春分の日\n"
             "2004/07/19(Mon)\t海の日\n",
         ""},
        {"one year", {"--file", sample, "--from", "2003", "--to", "2003"}, 0, kSample2003, ""},
        {"a bad line is reported once, in the first year listed", {"--file", Fixture("bad_lines.csv"), "--from=2003",
                                                                    "--to=2004"},
         2, "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n2004/01/01(Thu)\t元日\n2004/07/19(Mon)\t海の日\n",
         kBadLine3 + kBadLine5},
        {"a day that does not exist ends its year only", {"--file", Fixture("no_such_day.csv"), "--from", "2003",
                                                          "--to", "2004"},
         2, "2003/01/01(Wed)\t元日\n2004/01/01(Thu)\t元日\n", NoSuchDay(2003) + NoSuchDay(2004)},
        {"a file that cannot be opened: one message", {"--file", Fixture("absent.csv"), "--from", "1900", "--to",
                                                       "2099"},
         2, "", kMissing},
    });
}

// The range is run once and cut by year, and each piece is held against a run for that year alone.
// The years include both ends, 1900 and 2099.
TEST(NaloList, RangeOfTheShippedFileListsWhatEachYearLists)
{
    const Outcome range = RunCommand(kNalo, {"--file", kShipped.string(), "--from", "1900", "--to", "2099"});
    EXPECT_EQ(range.status, 0);
    EXPECT_EQ(range.err, "");
    for (const int year : {1900, 1948, 1949, 1989, 2019, 2020, 2021, 2099}) {
        SCOPED_TRACE(year);
        const Outcome single = RunCommand(kNalo, {"--file", kShipped.string(), std::to_string(year)});
        EXPECT_EQ(single.status, 0);
        // The slash closes the year in the prefix. A year without holidays passes when both sides
        // are empty.
        EXPECT_EQ(LinesStarting(range.out, std::to_string(year) + "/"), single.out);
    }
    // The years one after the other.
    std::istringstream lines(range.out);
    // Cutting by year hides the order of the rows, so a second pass reads them in sequence,
    // starting from the first year asked for.
    int last_year = 1900;
    for (std::string line; std::getline(lines, line);) {
        const int year = std::stoi(line.substr(0, 4));
        ASSERT_GE(year, last_year) << line;
        ASSERT_LE(year, 2099) << line;
        last_year = year;
    }
    // Rising years alone would also pass for a listing that stopped early or printed nothing,
    // which would leave this at 1900.
    EXPECT_EQ(last_year, 2099);
}

// Language touches the name only. A rule without an English name falls back on the Japanese one,
// so one listing can mix both.
TEST(NaloList, EnglishNamesFromTheSixthField)
{
    const std::string english = Fixture("english.csv");
    const std::string shipped = kShipped.string();
    // With several --date options each answer is led by its date, in the order asked: 2026 before
    // 2019.
    ExpectOutcomes({
        // Its line 4 has a seventh field, which nothing reads: a line to mend, the answers stand.
        {"a line without a sixth field gives its Japanese name", {"--file", english, "--lang", "en", "2026"}, 0,
         "2026/01/01(Thu)\tNew Year's Day\n2026/01/12(Mon)\t成人の日\n2026/07/20(Mon)\tMarine Day\n",
         ToMend(english)},
        {"ja is the first field", {"--file", english, "--lang=ja", "2026"}, 0,
         "2026/01/01(Thu)\t元日\n2026/01/12(Mon)\t成人の日\n2026/07/20(Mon)\t海の日\n", ToMend(english)},
        {"csv", {"--file", english, "--lang", "en", "--format", "csv", "2026"}, 0,
         "date,name\r\n2026-01-01,New Year's Day\r\n2026-01-12,成人の日\r\n2026-07-20,Marine Day\r\n",
         ToMend(english)},
        {"a query", {"--file", shipped, "--lang", "en", "--date", "2026-05-06", "--date", "2019-05-01"}, 0,
         "2026-05-06\tSubstitute Holiday\n2019-05-01\tEnthronement Day\n", ""},
    });
    // The shipped file names every holiday in English.
    const Outcome year = RunCommand(kNalo, {"--file", shipped, "--lang", "en", "2026"});
    EXPECT_EQ(year.status, 0);
    EXPECT_EQ(LinesStarting(year.out, "2026/01"), "2026/01/01(Thu)\tNew Year's Day\n2026/01/12(Mon)\tComing of Age Day\n");
    const Outcome ics = RunCommand(kNalo, {"--file", shipped, "--lang", "en", "--format", "ics", "2026"});
    EXPECT_NE(ics.out.find("SUMMARY:Respect for the Aged Day\r\n"), std::string::npos);
    EXPECT_NE(ics.out.find("SUMMARY:Citizens' Holiday\r\n"), std::string::npos);
    // A name that fell back on Japanese would bring UTF-8 bytes of 0x80 and above. The cast
    // matters where char is signed: 0xE5 would be -27 there, below 0x80, and pass unnoticed.
    for (const char c : year.out) {
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "every name of 2026 has an English one";
    }
}

TEST(NaloList, FormatsOfTheSampleFile)
{
    const std::string sample = Fixture("sample.csv");
    // DTEND is exclusive in iCalendar, so a holiday on 20030101 ends on 20030102. DTSTAMP is a
    // constant, which keeps the output the same from run to run.
    const auto event = [](const char* start, const char* end, const char* uid, const char* name) {
        return std::string("BEGIN:VEVENT\r\nUID:") + uid +
               "@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
               "DTSTART;VALUE=DATE:" + start + "\r\nDTEND;VALUE=DATE:" + end + "\r\nSUMMARY:" + name +
               "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    };
    // An empty result depends on the format: json gives [] and csv its header, both with status 0,
    // while ics gives no document and status 1. After an error the json stays well formed: the
    // comma between the 2003 and 2004 rows and the closing bracket are still written.
    ExpectOutcomes({
        {"csv", {"--file", sample, "--format", "csv", "2003"}, 0,
         "date,name\r\n2003-01-01,元日\r\n2003-01-13,成人の日\r\n2003-03-21,春分の日\r\n2003-07-21,海の日\r\n", ""},
        {"json", {"--file", sample, "--format", "json", "2003"}, 0,
         "[\n"
         "  {\"date\": \"2003-01-01\", \"name\": \"元日\"},\n"
         "  {\"date\": \"2003-01-13\", \"name\": \"成人の日\"},\n"
         "  {\"date\": \"2003-03-21\", \"name\": \"春分の日\"},\n"
         "  {\"date\": \"2003-07-21\", \"name\": \"海の日\"}\n"
         "]\n",
         ""},
        {"ics without a holiday: no calendar, which would have no component", {"--file", sample, "--format", "ics",
                                                                             "1900"},
         1, "", "nalo: no holiday from 1900 to 1900: an iCalendar file needs one event at least, so none is written\n"},
        {"an ics query without a holiday: no calendar", {"--file", sample, "--format", "ics", "--date", "1900-01-01"},
         1, "", ""},
        {"ics", {"--file", sample, "--format", "ics", "2003"}, 0,
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tarnwick//Holiday Ver.1.0//JA\r\nCALSCALE:GREGORIAN\r\n" +
             event("20030101", "20030102", "20030101-78f0139ae1452862", "元日") +
             event("20030113", "20030114", "20030113-d4432da6635e12df", "成人の日") +
             event("20030321", "20030322", "20030321-2548ff9f4c6f970b", "春分の日") +
             event("20030721", "20030722", "20030721-bafa3db8e742e591", "海の日") + "END:VCALENDAR\r\n",
         ""},
        {"empty documents when nothing holds", {"--file", sample, "--format", "json", "1900"}, 0, "[]\n", ""},
        {"csv header alone", {"--file", sample, "--format", "csv", "1900"}, 0, "date,name\r\n", ""},
        {"a document stays whole around an error",
         {"--file", Fixture("no_such_day.csv"), "--format", "json", "--from", "2003", "--to", "2004"}, 2,
         "[\n  {\"date\": \"2003-01-01\", \"name\": \"元日\"},\n  {\"date\": \"2004-01-01\", \"name\": \"元日\"}\n]\n",
         NoSuchDay(2003) + NoSuchDay(2004)},
    });
}

TEST(NaloList, RowsStandBeforeTheMessagesThatFollowThem)
{
    // With merged set, both streams land in out in the order written, which two separate captures
    // could not show. Rows held in a buffer until the end would come after the messages and fail
    // here.
    const Outcome o = RunCommand(kNalo, {"--file", Fixture("bad_lines.csv"), "2003"}, {.merged = true});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "2003/01/01(Wed)\t元日\n" + kBadLine3 + "2003/07/21(Mon)\t海の日\n" + kBadLine5);
}

#ifndef _WIN32
// Not on Windows, where the user's locale is a setting of the user's,
// not of the environment a process is started with (same_output_test.sh
// runs nalo.exe under the Japanese locale).
TEST(NaloList, WeekdayInTheUsersLocale)
{
    const Outcome o = RunCommand(kNalo, {"--file", Fixture("sample.csv"), "2003"}, {.locale = "ja_JP.UTF-8"});
    EXPECT_EQ(o.status, 0);
    // The weekday is 月 in this locale where the other tests expect Mon. Without the locale the
    // test fails, so the message prints the whole output and names the script.
    EXPECT_NE(o.out.find("2003/07/21(月)\t海の日\n"), std::string::npos)
        << o.out << "is the ja_JP.UTF-8 locale generated? (scripts/setup.sh)";
    // Only the text format shows the locale's weekday; the others are ISO.
    const Outcome csv = RunCommand(kNalo, {"--file", Fixture("sample.csv"), "--format", "csv", "2003"}, {.locale = "ja_JP.UTF-8"});
    EXPECT_NE(csv.out.find("\r\n2003-07-21,海の日\r\n"), std::string::npos) << csv.out;
}
#endif

// A holiday given twice on one day, by the main file and an added one, is two
// events with two UIDs: the second counted on, in each year of a range, and
// on again for a day that a query asks for once more after another year's.
TEST(NaloList, IcsCountsTheRowsOfADayForTheirUids)
{
    const TempDir dir;
    const std::string main_file = (dir.path() / "main.csv").string();
    const std::string added = (dir.path() / "added.csv").string();
    // The empty last field means no last year: A falls on 1 January and B on 2 January from 2003
    // on. The added file puts A and B on 1 January, so that day holds A twice and B once.
    twnalo::testing_support::WriteFileBytes(main_file, "A,1,d1,2003,\nB,1,d2,2003,\n");
    twnalo::testing_support::WriteFileBytes(added, "A,1,d1,2003,\nB,1,d1,2003,\n");
    // The UID of the occurrence-th row of a name ("A" or "B") on a day.
    const auto uid = [](const std::string& day, char name, int occurrence) {
        // The first row of a name on a day carries no number; the second gets "-2" before the @.
        // The hexadecimal part goes with the name and is the same on every day.
        return "UID:" + day + (name == 'A' ? "-af63fc4c860222ec" : "-af63ff4c86022805") +
               (occurrence > 1 ? "-" + std::to_string(occurrence) : "") + "@twnalo.invalid\r\n";
    };
    struct UidCase {
        const char* what;
        std::vector<std::string> args;
        std::string uids;
    };
    // Rows follow the files, not the dates: B on 2 January comes before the added A on 1 January.
    // Name and day are counted together, so B on 1 January starts at 1 after two rows of A. In the
    // query the last date gives A 3 and 4 and B 2, so the counts must outlast the 2004 day
    // between.
    const UidCase cases[] = {
        {"a range: the added file's A after the main file's, in each year",
         {"--from", "2003", "--to", "2004"},
         uid("20030101", 'A', 1) + uid("20030102", 'B', 1) + uid("20030101", 'A', 2) + uid("20030101", 'B', 1) +
             uid("20040101", 'A', 1) + uid("20040102", 'B', 1) + uid("20040101", 'A', 2) + uid("20040101", 'B', 1)},
        {"a query: a day asked again after another year's counts on",
         {"--date", "2003-01-01", "--date", "2004-01-01", "--date", "2003-01-01"},
         uid("20030101", 'A', 1) + uid("20030101", 'A', 2) + uid("20030101", 'B', 1) + uid("20040101", 'A', 1) +
             uid("20040101", 'A', 2) + uid("20040101", 'B', 1) + uid("20030101", 'A', 3) + uid("20030101", 'A', 4) +
             uid("20030101", 'B', 2)},
    };
    for (const UidCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--file", main_file, "--also", added, "--format", "ics"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCommand(kNalo, args);
        EXPECT_EQ(o.status, 0);
        // UID lines keep their output order and their CR LF, so the sequence is checked while the
        // rest of each event is left to the format test.
        EXPECT_EQ(LinesStarting(o.out, "UID:"), c.uids);
        EXPECT_EQ(o.err, "");
    }
}

}  // namespace
