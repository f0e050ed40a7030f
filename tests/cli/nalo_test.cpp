// Runs the built nalo as a process and checks its exit status and output.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The build passes this path in as a macro. Most tests run the program where it was built; those
// on the rule file beside the program copy it into a folder of their own first, as what lies next
// to it changes what it reads.
const fs::path kNalo = NALO_PATH;
// The constants of this file are initialised in the order they stand. kBadLines and kMissing below
// call fixture(), which reads kFixtures, so this line has to stay above them.
const fs::path kFixtures = NALO_FIXTURES;
// The rule file of the source tree, not an installed copy. Some expectations below hang on its
// content, down to a line number (Nalo_ja.csv:345 in CompareWithTheOfficialList), so an edit of
// the rules may ask for an edit here.
const fs::path kShipped = fs::path(NALO_SOURCE_DIR) / "data" / "Nalo_ja.csv";

using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::TempDir;
using twnalo::testing_support::Utf8Path;

using Outcome = twnalo::testing_support::ProcessOutcome;

// Runs program with args under the locale, standard output and error to
// files (or both to one file when merged), and waits for it.
// A user folder that no test makes, so that no copy of the rules in the
// real user's folder is read; a test names another with config_home.
const char kNoConfigHome[] = "/nonexistent/twnalo-test-config";

// Each run gets the same three variables, so that neither the locale nor the rule copy of whoever
// runs the tests changes an answer. LC_ALL outranks the single LC_ variables and LANG, which makes
// it enough to set it alone. With merged both streams go to one file, and the whole text is found
// in out.
Outcome run(const fs::path& program, const std::vector<std::string>& args, const char* locale = "C",
            bool merged = false, const std::string& config_home = kNoConfigHome)
{
    // The user's folder: below XDG_CONFIG_HOME on Linux, APPDATA on Windows.
    const Outcome o = twnalo::testing_support::RunProcess(
        program, args, {{"LC_ALL", locale}, {"XDG_CONFIG_HOME", config_home}, {"APPDATA", config_home}}, merged);
    // ADD_FAILURE marks the test as failed but goes on, so the caller still gets an Outcome and
    // its own comparisons run too. The first failure reported is then the one that tells the
    // cause.
    if (!o.started) {
        ADD_FAILURE() << "cannot start " << program;
    }
    return o;
}

// A device, which --file must refuse: on Linux one that never ends.
#ifdef _WIN32
const char kDevice[] = "NUL";
#else
const char kDevice[] = "/dev/zero";
#endif

// nalo's messages quote a path as it was given, so the one string made here serves both as the
// argument and inside the expected text.
std::string fixture(const char* name)
{
    return (kFixtures / name).string();
}

// utf8 in code page 932, as a Japanese Windows' tools read it.
std::string to_cp932(const std::string& utf8)
{
    // Makes expected bytes out of readable UTF-8 text. The text must have a form in code page 932:
    // output with the dash of breaks goes through as_in_cp932 first, which swaps that one
    // character.
    return twnalo::Cp932FromUtf8(utf8).value();
}

// What the rules of sample.csv give for 2003. A rule such as 海の日,7,w3d2,2003, means the third (w3)
// Monday (d2, as Sunday is 1) of July from 2003 on: the Mondays are the 7th, 14th and 21st, so the
// row is 2003/07/21. For the same reason 2002 has no such row in RangesListEveryYearInTurn.
const std::string kSample2003 =
    "2003/01/01(Wed)\t元日\n"
    "2003/01/13(Mon)\t成人の日\n"
    "2003/03/21(Fri)\t春分の日\n"
    "2003/07/21(Mon)\t海の日\n";
// The messages about a rule file, each naming it (as given) and the line.
std::string bad_line(const std::string& path, int line)
{
    // The text ends with its line feed, so messages can be joined with + in the order nalo writes
    // them. It is the English wording; the Japanese cases spell theirs out.
    return "nalo: line " + std::to_string(line) + " of " + path +
           " is no holiday definition (name,month,day rule,first year,last year)\n";
}

const std::string kBadLines = fixture("bad_lines.csv");
const std::string kBadLine3 = bad_line(kBadLines, 3);
const std::string kBadLine5 = bad_line(kBadLines, 5);

std::string cannot_read(const std::string& path, const std::string& reason)
{
    // path is the form shown to the user, not the raw one: a caller whose path holds a control
    // character passes it already escaped, as the --also case with a line break in its name does.
    return "nalo: cannot read " + path + ": " + reason + "\n";
}

// The pointer at nalo check of a file whose findings are cosmetic.
std::string to_mend(const std::string& path)
{
    // In the cases that expect this pointer the status stays what the answer alone would give, 0
    // for a hit or 1 for a working-day question answered with no. That is the difference from
    // doubtful(), which goes with 2.
    return "nalo: " + path + " holds lines to mend: see nalo check --file " + path + "\n";
}

// The pointer of a file whose answers may be wrong.
std::string doubtful(const std::string& path)
{
    // Goes with exit status 2 throughout the cases here. Listings still print the rows they have
    // before it, while --date, why, workday and workdays print nothing on standard output, so a
    // script cannot take a half-read file for an answer.
    return "nalo: " + path + " holds lines that may not be read as meant, so this answer may be wrong: see nalo "
           "check --file " + path + "\n";
}

// An unreadable rule file is reported once, however many years or days were asked for, so this
// single line is the whole expected standard error.
const std::string kMissing = cannot_read(fixture("absent.csv"), "there is no such file");

// 30 February, line 2 of no_such_day.csv, in year.
std::string no_such_day(int year)
{
    // 30 February exists in no year at all, so this message can be expected for leap years as
    // well: the range of 2003 and 2004 expects it twice, once for each.
    return "nalo: day 30 of February does not exist in " + std::to_string(year) + " (line 2 of " +
           fixture("no_such_day.csv") + ")\n";
}

// 29 February, line 3 of company_day_feb29.csv, in year.
std::string no_feb29(int year)
{
    // Fits common years only. In a leap year such as 2024 the same fixture lists its 29 February
    // and gives no message, so a test may use one file for both outcomes.
    return "nalo: day 29 of February does not exist in " + std::to_string(year) + " (line 3 of " +
           fixture("company_day_feb29.csv") + ")\n";
}

std::string usage_error(const std::string& problem)
{
    // The tail that points at --help belongs to faults in the arguments themselves. A right
    // argument whose answer lies outside the covered days has a message without it; see
    // step_beyond in WorkingDaysOfTheShippedFile.
    return "nalo: " + problem + "; see nalo --help\n";
}

// The lines of text that begin with prefix, in order.
std::string lines_starting(const std::string& text, const std::string& prefix)
{
    // The text is split at LF alone, so a CR before it stays in the line. Callers that compare
    // iCalendar lines must therefore expect CR LF at the end, as uid() in
    // IcsCountsTheRowsOfADayForTheirUids does.
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix)) {
            // getline has taken the line feed away, so it is added again to keep the result
            // comparable with whole rows of output. A last line that had none would gain one here.
            out += line + "\n";
        }
    }
    return out;
}

// One run and all it must give. The tables fill it by position, so a new field belongs at the end
// and with a default, or every table has to change. Some tests below declare a local Case of their
// own, which hides this one inside them.
struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out, err;
};

// The streams are compared whole, so an extra line anywhere fails a case. The caller's table is
// built completely before the first case runs, including strings that themselves come from a run,
// such as the help text in CalendarSaysWhatItCannotDraw.
void expect_outcomes(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // The checks below do not say which row they belong to; the trace adds the label to each
        // failure. They are EXPECT and not ASSERT, so one wrong row does not hide the rest of the
        // table.
        SCOPED_TRACE(c.what);
        const Outcome o = run(kNalo, c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

// A listing is no question, so finding nothing is a success: the year 1900 gives empty output and
// status 0, where --date for a day of it would end with 1. Any fault in the rule file gives 2,
// even when rows were printed.
TEST(Nalo, ExitStatusAndOutput)
{
    // The two kinds of fault differ in what follows them. A malformed line is skipped and the
    // listing goes on behind it, while a day that does not exist ends that year's listing at its
    // line. For the year 2100, whose 1 January is a Friday, the Mondays of January are the 4th and
    // the 11th, which puts 成人の日 on the 11th.
    expect_outcomes({
        {"version", {"--version"}, 0, "Tarnwick/Holiday Ver.1.0\n", ""},
        {"a file and a year", {"--file", fixture("sample.csv"), "2003"}, 0, kSample2003, ""},
        {"a year outside 1900 to 2099 is listed as it is", {"--file=" + fixture("sample.csv"), "2100"}, 0,
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n",
         ""},
        {"a year in which no rule holds", {"--file", fixture("sample.csv"), "1900"}, 0, "", ""},
        {"bad lines: every message, and the listing goes on",
         {"--file", fixture("bad_lines.csv"), "2003"}, 2,
         "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n", kBadLine3 + kBadLine5},
        {"a day that does not exist ends the listing with the error report",
         {"--file", fixture("no_such_day.csv"), "2003"}, 2, "2003/01/01(Wed)\t元日\n", no_such_day(2003)},
        {"a file that cannot be opened", {"--file", fixture("absent.csv"), "2003"}, 2, "", kMissing},
        {"a folder is no file", {"--file", kFixtures.string(), "2003"}, 2, "",
         cannot_read(kFixtures.string(), "it is a folder, not a file")},
        {"a device is no file", {"--file", kDevice, "2026"}, 2, "",
         cannot_read(kDevice, "it is no regular file (a pipe, a device or a socket)")},
    });
}

// A company day on 29 February, added among the February lines as users do,
// ends the listing of every common year at that line: the commands that
// answer a question must not answer it from what came before.
TEST(Nalo, AnErrorIsNeverAnAnswer)
{
    // こどもの日 stands behind the failing line in this file. A listing of 2026 is cut off before it,
    // so a --date that trusted the partial listing would call 2026-05-05 no holiday with status 1.
    // Each command that answers a question must give 2 and an empty standard output instead.
    const std::string feb29 = fixture("company_day_feb29.csv");
    // The order of the messages is part of what is checked. A step from 2026-05-01 reports 2026
    // first, then 2025 and 2027, as the year of the day is listed before its neighbours. The count
    // over 2026 names that year alone. Changing the order in which years are loaded changes these
    // strings.
    expect_outcomes({
        {"a leap year lists them all", {"--file", feb29, "2024"}, 0,
         "2024/01/01(Mon)\t元日\n2024/02/29(Thu)\t会社記念日\n2024/05/05(Sun)\tこどもの日\n", ""},
        {"a listing prints what it has and fails", {"--file", feb29, "2026"}, 2, "2026/01/01(Thu)\t元日\n",
         no_feb29(2026)},
        {"--date: no answer", {"--file", feb29, "--date", "2026-05-05"}, 2, "", no_feb29(2026)},
        {"why: no answer", {"why", "--file", feb29, "2026-05-05"}, 2, "", no_feb29(2026)},
        // The working-day commands list every covered year: the first that fails is named.
        {"workday: no answer", {"--file", feb29, "workday", "2026-05-05"}, 2, "", no_feb29(2026)},
        // A step lists the year of its day and the years beside it first.
        {"workday step: no answer", {"--file", feb29, "workday", "2026-05-01", "+1"}, 2, "",
         no_feb29(2026) + no_feb29(2025) + no_feb29(2027)},
        {"workdays: no count", {"--file", feb29, "workdays", "--from", "2026-01-01", "--to", "2026-12-31"}, 2, "",
         no_feb29(2026)},
    });
#ifndef _WIN32
    // The README's idiom, which tells an error from "no holiday".
    const std::string idiom = "if \"$0\" --file \"$1\" --date \"$2\" >/dev/null; then echo holiday; "
                              "elif [ $? -eq 1 ]; then echo 'no holiday'; else echo 'no answer'; fi";
    // sh -c takes the words after the script as $0, $1 and $2, so the program, the file and the
    // date reach it without any quoting inside the script text. Here nalo ends with 2, which
    // passes both the if and the test for 1 and lands in the else branch.
    const Outcome error = run("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2026-05-05"});
    EXPECT_EQ(error.out, "no answer\n");
    EXPECT_EQ(error.err, no_feb29(2026));
    // 2024 is a leap year, so the same file has no fault for it: 5 May is found, status 0 takes
    // the first branch.
    const Outcome holiday = run("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2024-05-05"});
    EXPECT_EQ(holiday.out, "holiday\n");
    // The day after is a plain miss, status 1. With the two runs above, each branch of the idiom
    // has been taken once.
    const Outcome none = run("/bin/sh", {"-c", idiom, kNalo.string(), feb29, "2024-05-06"});
    EXPECT_EQ(none.out, "no holiday\n");
#endif
}

// A rule file as users edit it: every reading the listing makes without a
// word is named by check (exit 1), and every listing command reading it
// says so in one line; where a holiday may be lost or moved it ends with 2
// and a question gets no answer.
TEST(Nalo, EveryEditedFileMistakeIsNamed)
{
    // Like Case, but with the fixture's bare name apart from the arguments, since the loop below
    // turns it into the --file option and a row then holds only what varies.
    struct EditCase {
        const char* what;
        const char* file;
        std::vector<std::string> args;  // after --file FILE
        int status;
        std::string out, err;
    };
    // What check writes to standard output: the findings, then a last line with the path and the
    // summary. Each finding has to bring its own line feed, while the summary gets one here. For a
    // clean file the findings are simply the empty string.
    const auto check_of = [](const std::string& path, const std::string& findings, const std::string& summary) {
        return findings + path + ": " + summary + "\n";
    };
    // These full paths serve the expected messages. The rows below name the same fixture a second
    // time by its bare name, which is the one the program is given, and the two have to agree.
    const std::string eqx = fixture("upper_case_eqx.csv");
    const std::string month = fixture("wrapped_month.csv");
    const std::string weekday = fixture("weekday_out_of_range.csv");
    const std::string trailing = fixture("trailing_text.csv");
    const std::string comments = fixture("comments_only.csv");
    const std::string cr_only = fixture("cr_only.csv");
    const std::string cr_cr_lf = fixture("cr_cr_lf.csv");
    const std::string utf16 = fixture("utf16.csv");
    const std::string utf8 = fixture("utf8_in_cp932.csv");
    const std::string latin1 = fixture("stray_latin1.csv");
    const std::string empty_name = fixture("empty_name.csv");
    const std::string february = fixture("equinox_in_february.csv");
    const std::string reversed = fixture("first_year_after_last.csv");
    const std::string two_digits = fixture("two_digit_years.csv");
    const std::string negative = fixture("negative_first_year.csv");
    const std::string seven = fixture("seven_fields.csv");
    const std::string blanks = fixture("blank_names.csv");
    const std::string hash = fixture("blank_before_hash.csv");
    const std::string bom_inside = fixture("byte_order_mark_inside.csv");
    const std::string bom_comment = fixture("byte_order_mark_before_comment.csv");
    // The summary counts definition lines apart from problems, so a file whose single rule is
    // faulty still says one line and one problem.
    const std::string one_problem = "1 definition lines, 1900 to 2099: 1 problem";
    // Two families of rows. Where a holiday may be lost or moved (EQX, weekday 8, an equinox in
    // February) a command that reads the file ends with 2 and doubtful(). Where only a name
    // suffers (garbled, empty or blank) the answer stands with 0 and to_mend(). check ends with 1
    // for both. The wrapped month shows why the first family matters: 65537 is 65536 + 1, so it is
    // read as month 1 and the rule silently becomes 1 January.
    const EditCase cases[] = {
        {"EQX: check names it and the form meant", "upper_case_eqx.csv", {"check"}, 1,
         check_of(eqx,
                  eqx + ":2: never holds: the day rule 'EQX' is none of d<day>, w<n>d<weekday> and eqx; 'eqx' is "
                        "meant, perhaps\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"EQX: the listing loses the equinox, says so, ends with 2", "upper_case_eqx.csv", {"2026"}, 2, "",
         doubtful(eqx)},
        {"EQX: --date gives no answer", "upper_case_eqx.csv", {"--date", "2026-03-20"}, 2, "", doubtful(eqx)},
        {"EQX: workdays gives no count", "upper_case_eqx.csv",
         {"workdays", "--from", "2026-03-01", "--to", "2026-03-31"}, 2, "", doubtful(eqx)},
        {"EQX: why gives no answer", "upper_case_eqx.csv", {"why", "2026-03-20"}, 2, "", doubtful(eqx)},
        {"EQX: csv prints what it has", "upper_case_eqx.csv", {"--format", "csv", "2026"}, 2, "date,name\r\n",
         doubtful(eqx)},
        {"a month that wraps: never shown as a wrapped date", "wrapped_month.csv", {"check"}, 1,
         check_of(month, month + ":2: the month '65537' lies outside 0 to 65535 and wraps round: it is read as 1\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a month that wraps: the listing", "wrapped_month.csv", {"2026"}, 2, "2026/01/01(Thu)\t元日\n",
         doubtful(month)},
        {"weekday 8", "weekday_out_of_range.csv", {"check"}, 1,
         check_of(weekday,
                  weekday + ":2: the day rule 'w2d8' needs w<n>d<weekday> with n from 1 to 5 and weekday from 1 "
                            "(Sunday) to 7 (Saturday)\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"weekday 8: workday gives no answer", "weekday_out_of_range.csv", {"workday", "2026-01-12"}, 2, "",
         doubtful(weekday)},
        {"text after a day", "trailing_text.csv", {"check"}, 1,
         check_of(trailing, trailing + ":2: the day rule 'd1x' is no plain number: it is read as d1\n",
                  "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"text after a day: json prints what it has", "trailing_text.csv", {"--format", "json", "2026"}, 2,
         "[\n  {\"date\": \"2026-01-01\", \"name\": \"元日\"}\n]\n", doubtful(trailing)},
        {"comments only: no holiday at all", "comments_only.csv", {"check"}, 1,
         check_of(comments, comments + ": the file holds no definition line, so it gives no holiday at all\n",
                  "0 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"comments only: --date is no \"no\"", "comments_only.csv", {"--date", "2026-01-01"}, 2, "",
         doubtful(comments)},
        {"CR-only line ends", "cr_only.csv", {"check"}, 1,
         check_of(cr_only,
                  cr_only + ": the lines end in CR alone, so the file reads as one line: save it with LF or CR LF "
                            "line ends\n" +
                      cr_only + ": the file holds no definition line, so it gives no holiday at all\n",
                  "0 definition lines, 1900 to 2099: 2 problems"),
         ""},
        {"CR-only line ends: the listing", "cr_only.csv", {"2026"}, 2, "", doubtful(cr_only)},
        {"CR CR LF: read as the lines are, clean", "cr_cr_lf.csv", {"check"}, 0,
         check_of(cr_cr_lf, "", "2 definition lines, 1900 to 2099: no problems"), ""},
        {"CR CR LF: --date answers", "cr_cr_lf.csv", {"--date", "2026-05-05"}, 0, "B\n", ""},
        {"UTF-16: one finding, not one a line", "utf16.csv", {"check"}, 1,
         check_of(utf16,
                  utf16 + ": the file is UTF-16, which nalo does not read: save it as UTF-8 or as Shift_JIS (code "
                          "page 932)\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"UTF-16: the listing", "utf16.csv", {"2026"}, 2, "", doubtful(utf16) + bad_line(utf16, 2)},
        {"UTF-8 appended to a code page 932 file", "utf8_in_cp932.csv", {"check"}, 1,
         check_of(utf8,
                  utf8 + ":2: this line is UTF-8 in a file of code page 932 (Shift_JIS): its name reads "
                         "'莨夂､ｾ蜑ｵ遶玖ｨ伜ｿｵ譌･'; save the line in Shift_JIS\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"UTF-8 appended: a garbled name is no wrong day", "utf8_in_cp932.csv", {"--date", "2026-06-01"}, 0,
         "莨夂､ｾ蜑ｵ遶玖ｨ伜ｿｵ譌･\n", to_mend(utf8)},
        {"a stray Latin-1 byte in a UTF-8 file", "stray_latin1.csv", {"check"}, 1,
         check_of(latin1,
                  latin1 + ":2: this line is not UTF-8, so the whole file is read as code page 932 (Shift_JIS) and "
                           "its names are garbled; save it as UTF-8\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"an empty name", "empty_name.csv", {"check"}, 1,
         check_of(empty_name, empty_name + ":1: the name is empty\n", "1 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"an empty name: the answer stands", "empty_name.csv", {"--date", "2026-01-01"}, 0, "\n", to_mend(empty_name)},
        {"an equinox in February", "equinox_in_february.csv", {"check"}, 1,
         check_of(february, february + ":2: never holds: eqx needs month 3 or 9, not '2'\n", one_problem), ""},
        {"an equinox in February: --date is no \"no\"", "equinox_in_february.csv", {"--date", "2026-03-20"}, 2, "",
         doubtful(february)},
        {"an equinox in February: workdays gives no count", "equinox_in_february.csv",
         {"workdays", "--from", "2026-03-01", "--to", "2026-03-31"}, 2, "", doubtful(february)},
        {"the first year after the last", "first_year_after_last.csv", {"check"}, 1,
         check_of(reversed, reversed + ":2: never holds: first year 2049 is after last year 1949\n", one_problem), ""},
        {"the first year after the last: --date is no \"no\"", "first_year_after_last.csv", {"--date", "2026-06-01"},
         2, "", doubtful(reversed)},
        {"two-digit years", "two_digit_years.csv", {"check"}, 1,
         check_of(two_digits, two_digits + ":2: never holds in 1900 to 2099 (first year 26, last year 26)\n",
                  one_problem),
         ""},
        {"two-digit years: the listing ends with 2", "two_digit_years.csv", {"2026"}, 2, "", doubtful(two_digits)},
        {"a negative first year", "negative_first_year.csv", {"check"}, 1,
         check_of(negative, negative + ":2: the first year '-2026' is a negative year: '2026' is meant, perhaps\n",
                  one_problem),
         ""},
        {"a negative first year holds in 2025: no answer", "negative_first_year.csv", {"why", "2025-06-01"}, 2, "",
         doubtful(negative)},
        {"a seventh field", "seven_fields.csv", {"check"}, 1,
         check_of(seven,
                  seven + ":2: more than six fields: ' 1 January' after the English name is not read (an English "
                          "name holds no comma)\n",
                  one_problem),
         ""},
        {"a seventh field: the answer stands", "seven_fields.csv", {"--lang", "en", "--date", "2026-01-01"}, 0,
         "New Year's Day\n", to_mend(seven)},
        {"names of blanks, an English name not ASCII", "blank_names.csv", {"check"}, 1,
         check_of(blanks,
                  blanks + ":2: the name '\u3000' is blanks only\n" + blanks +
                      ":3: the English name ' ' is blanks only\n" + blanks +
                      ":4: the English name '元日' is not ASCII\n",
                  "3 definition lines, 1900 to 2099: 3 problems"),
         ""},
        {"names of blanks: the answers stand", "blank_names.csv",
         {"--lang", "en", "--date", "2026-01-01", "--date", "2026-01-02", "--date", "2026-01-03"}, 0,
         "2026-01-01\t\u3000\n2026-01-02\t \n2026-01-03\t元日\n", to_mend(blanks)},
        // As cat of two files, each with its mark, makes it: a file that
        // begins with the mark is UTF-8, the one after the first is text.
        {"a byte-order mark inside", "byte_order_mark_inside.csv", {"check"}, 1,
         check_of(bom_inside,
                  bom_inside + ":3: the name '会社創立記念日' holds a byte-order mark (U+FEFF), which does not show but "
                               "makes it another name, as a file put after another with cat leaves it: remove the "
                               "mark\n",
                  "2 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a byte-order mark inside: the day stands, said", "byte_order_mark_inside.csv", {"--date", "2026-06-01"}, 0,
         "\xef\xbb\xbf会社創立記念日\n", to_mend(bom_inside)},
        {"a byte-order mark before a comment's #", "byte_order_mark_before_comment.csv", {"check"}, 1,
         check_of(bom_comment,
                  bom_comment + ":2: this line begins with a byte-order mark (U+FEFF), which does not show, as a file "
                                "put after another with cat leaves it: its '#' begins no comment, so the line is read "
                                "as a rule; remove the mark\n",
                  "3 definition lines, 1900 to 2099: 1 problem"),
         ""},
        {"a byte-order mark before a comment's #: the listing", "byte_order_mark_before_comment.csv", {"1990"}, 2,
         "1990/01/01(Mon)\t元日\n1990/01/15(Mon)\t成人の日\n", bad_line(bom_comment, 2)},
        {"a blank before #", "blank_before_hash.csv", {"check"}, 1,
         check_of(hash,
                  hash + ":2: a blank stands before '#', so this line is no comment: it gives a holiday named ' #X'; "
                         "remove the blank\n",
                  one_problem),
         ""},
        {"a blank before #: the holiday it makes is no answer", "blank_before_hash.csv", {"--date", "2026-02-27"}, 2,
         "", doubtful(hash)},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The file goes first and the row's words after it, so check and why run here with the
        // option before the command. Other tests write them the other way round; both orders have
        // to work.
        std::vector<std::string> args = {"--file", fixture(c.file)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

// The user's language: Japanese under a Japanese locale, the old Japanese
// texts standing with the file and the line added; English otherwise.
TEST(Nalo, MessagesInTheUsersLanguage)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the language is the user's UI language, not the environment's";
#else
    // Case with a locale added, as these rows differ in the language of the run. The file's path
    // is part of the Japanese texts too, hence the constants below.
    struct LanguageCase {
        const char* what;
        std::vector<std::string> args;
        const char* locale;
        int status;
        std::string out, err;
    };
    const std::string feb29 = fixture("company_day_feb29.csv");
    const std::string absent = fixture("absent.csv");
    const std::string eqx = fixture("upper_case_eqx.csv");
    const std::string no_such_official = fixture("official_no_such_day.csv");
    // The locale picks the language of messages, --lang that of holiday names: under ja_JP.UTF-8
    // with --lang en the error stays Japanese. Usage errors are English in either locale. The two
    // roll cases need a day off at an end of the covered days: 1900-01-01 is a Monday and
    // 2099-12-31 a Thursday, so --weekend mon or thu makes the roll leave the range, and the
    // message names the end it left by, not the direction of the step after it.
    const LanguageCase cases[] = {
        {"no such day", {"--file", feb29, "--date", "2026-05-05"}, "ja_JP.UTF-8", 2, "",
         "nalo: 日付に変換できない値が渡されました. (2026 年 2 月 29 日、" + feb29 + " の 3 行)\n"},
        {"--lang en names holidays only", {"--file", feb29, "--lang", "en", "--date", "2026-05-05"}, "ja_JP.UTF-8", 2,
         "", "nalo: 日付に変換できない値が渡されました. (2026 年 2 月 29 日、" + feb29 + " の 3 行)\n"},
        {"a missing file", {"--file", absent, "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイルが存在しません。(" + absent + ")\n"},
        {"a bad line", {"--file", kBadLines, "--date", "2003-01-01"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイル 3 行の祝日定義に誤りがありました。(" + kBadLines +
             ")\nnalo: 祝日定義ファイル 5 行の祝日定義に誤りがありました。(" + kBadLines + ")\n"},
        {"the pointer at check", {"--file", eqx, "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\n"},
        {"check", {"check", "--file", eqx}, "ja_JP.UTF-8", 1,
         eqx + ":2: 祝日になりません: 日の規則 'EQX' は d<日>、w<週>d<曜日>、eqx のどれでもありません。'eqx' "
               "のことでしょうか\n" +
             eqx + ": 定義 1 行、1900 年から 2099 年: 問題 1 件\n",
         ""},
        // nalo's other messages speak the same language as the pointer before them.
        {"an ics without a holiday", {"--file", eqx, "--format", "ics", "1900"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\nnalo: 1900 年から 1900 年に祝日がありません。iCalendar ファイルには予定が 1 "
             "つ以上要るため、書き出しません\n"},
        {"a file read already", {"--file", eqx, "--also", eqx, "1900"}, "ja_JP.UTF-8", 2, "",
         "nalo: " + eqx + " に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file " + eqx +
             " を参照してください\nnalo: " + eqx + " は読み込み済みです。その祝日は一度だけ挙げます\n"},
        {"compare on its input's rows", {"compare", "--file", kShipped.string(), no_such_official}, "ja_JP.UTF-8",
         2, "", "nalo: " + no_such_official + ":3: 存在しない日です: '2019/2/29'\n"},
        {"annotate on its input's rows",
         {"--file", kShipped.string(), "annotate", no_such_official, "--column", "日付"}, "ja_JP.UTF-8", 2, "",
         no_such_official + ":1: 見出しに列 '日付' がありません\n"},
        {"a step that leaves the covered days", {"--file", kShipped.string(), "workday", "2099-12-30", "+5"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 2099-12-30 の 5 営業日後は、祝日定義ファイルが扱う最後の日 2099-12-31 より後です\n"},
        {"a roll before the first day, then a step on",
         {"--file", kShipped.string(), "workday", "1900-01-01", "+1", "--roll", "preceding", "--weekend", "mon"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 1900-01-01 を preceding で寄せ、そこから 1 営業日後は、祝日定義ファイルが扱う最初の日 1900-01-01 "
         "より前です\n"},
        {"a roll past the last day, then a step back",
         {"--file", kShipped.string(), "workday", "2099-12-31", "-1", "--roll", "following", "--weekend", "thu"},
         "ja_JP.UTF-8", 2, "",
         "nalo: 2099-12-31 を following で寄せ、そこから 1 営業日前は、祝日定義ファイルが扱う最後の日 2099-12-31 "
         "より後です\n"},
        {"English under C.UTF-8", {"--file", absent, "2026"}, "C.UTF-8", 2, "", kMissing},
        {"a path's control characters, escaped", {"--file", absent + "\x1b[2J", "2026"}, "ja_JP.UTF-8", 2, "",
         "nalo: 祝日定義ファイルが存在しません。(" + absent + "\\x1b[2J)\n"},
        {"a usage error, English and escaped", {"--date", "2026-01-01\x1b[2J"}, "ja_JP.UTF-8", 2, "",
         usage_error("not a date (YYYY-MM-DD): '2026-01-01\\x1b[2J'")},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // expect_outcomes cannot be used for this table, as it runs each case under the C locale.
        const Outcome o = run(kNalo, c.args, c.locale);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
#endif
}

// A rule file is often someone else's: no byte of it reaches the terminal
// as a control character, nor breaks a tab-separated row.
TEST(Nalo, ControlCharactersOfNamesAreShownEscaped)
{
    // The names in this file hold a tab, an ESC and the C1 control U+009B, one to a rule.
    const std::string file = fixture("control_characters.csv");
    // Control characters in names are cosmetic: a pointer at check, and the answer stands.
    const std::string mend = to_mend(file);
    expect_outcomes({
        {"a listing", {"--file", file, "2026"}, 0,
         "2026/01/01(Thu)\tタブ\\t入り\n2026/01/02(Fri)\tエスケープ\\x1b[31m赤\n2026/01/03(Sat)\tCSI\\u009b2J\n", mend},
        {"a query", {"--file", file, "--date", "2026-01-02"}, 0, "エスケープ\\x1b[31m赤\n", mend},
        {"why, the line too", {"why", "--file", file, "2026-01-03"}, 0,
         "2026-01-03 CSI\\u009b2J\n  control_characters.csv:4: CSI\\u009b2J,1,d3,2000,\n"
         "  3 January, every year from 2000\n",
         mend},
        {"workday", {"--file", file, "workday", "2026-01-01"}, 1, "タブ\\t入り\n", mend},
        {"json keeps its own escaping", {"--file", file, "--format", "json", "--date", "2026-01-01"}, 0,
         "[\n  {\"date\": \"2026-01-01\", \"name\": \"タブ\\t入り\"}\n]\n", mend},
    });
#ifndef _WIN32  // Windows takes no control character into a file's name
    // The names of files in messages and in the rows of why and compare,
    // an official list's names, an argument that annotate's message names.
    const TempDir dir;
    // The folder's own name needs no escaping, so expected texts are built from it plus the
    // escaped form of the file's name alone.
    const std::string folder = dir.path().string() + "/";
    // The fixture's bytes are copied into a file whose name holds an ESC, so one run shows both
    // the names inside a rule file and the name of the file itself.
    const std::string rules = dir.write("ctl\x1b[31m.csv", ReadFileBytes(file)).string();
    // This list has a control character in its file name and another in a holiday's name, which
    // reach the output by different ways: the name in a row, the path in the summary line. Of its
    // two days, 1 January differs by name and 4 January is missing from the rules.
    const std::string official =
        dir.write("official\x1b[2J.csv", "日付,名称\n2026/1/1,元日\x1b[2J\n2026/1/4,休日\n").string();
    const std::string input = dir.write("in\x1b[2J.csv", "d,x\n2026-05-06,1\n").string();
    // The same path as rules, written as nalo has to show it. A message with the raw path in it
    // would differ from this by one byte against four.
    const std::string rules_shown = folder + "ctl\\x1b[31m.csv";
    // Rows of why and compare name the rule file by its file name alone, while the pointer on
    // standard error gives the whole path, so both forms appear here. A hex escape in a C++
    // literal swallows every hex digit behind it, which is why \"\\x07\" \"folder\" and \"\\x9b\"
    // \"2J\" are written as two literals: joined, the f and the 2 would become part of the byte.
    expect_outcomes({
        {"why names the file escaped", {"why", "--file", rules, "2026-01-03"}, 0,
         "2026-01-03 CSI\\u009b2J\n  ctl\\x1b[31m.csv:4: CSI\\u009b2J,1,d3,2000,\n  3 January, every year from 2000\n",
         to_mend(rules_shown)},
        {"compare: the names of both files and the official list's names", {"compare", "--file", rules, official}, 1,
         "name    2026-01-01 タブ\\t入り here, 元日\\x1b[2J there\n"
         "extra   2026-01-02 エスケープ\\x1b[31m赤 (ctl\\x1b[31m.csv:3, not in the official list)\n"
         "extra   2026-01-03 CSI\\u009b2J (ctl\\x1b[31m.csv:4, not in the official list)\n"
         "missing 2026-01-04 休日 (in the official list, not in ctl\\x1b[31m.csv)\n" +
             folder + "official\\x1b[2J.csv: 2026 to 2026, 2 days: 1 missing, 2 extra, 1 name differs\n",
         to_mend(rules_shown)},
        {"compare: an official list that cannot be opened", {"compare", "--file", kShipped.string(), rules + "x"}, 2,
         "", "nalo: cannot open the official list '" + rules_shown + "x'\n"},
        {"a rule file of --also that cannot be read", {"--also", folder + "a\nb.csv", "2026"}, 2, "",
         cannot_read(folder + "a\\nb.csv", "there is no such file")},
        {"annotate: its input and the column asked for", {"--file", kShipped.string(), "annotate", input, "--column",
                                                          "date\x1b[2J"},
         2, "", folder + "in\\x1b[2J.csv:1: the header has no column 'date\\x1b[2J'\n"},
        {"annotate: an input that cannot be opened", {"--file", kShipped.string(), "annotate", input + "\r"}, 2, "",
         "nalo: cannot open " + folder + "in\\x1b[2J.csv\\r: there is no such file\n"},
        {"annotate: an output that cannot be written", {"--file", kShipped.string(), "annotate", input, "--output",
                                                        folder + "no\x07" "folder/out.csv"},
         2, "", "nalo: cannot write " + folder + "no\\x07folder/out.csv: there is no such folder\n"},
        {"a usage error: a byte of no UTF-8, which an 8-bit terminal may take for CSI", {"--lang", "\x9b" "2J"}, 2,
         "", usage_error("unknown language '\\x9b2J' (ja or en)")},
    });
#endif
}

// Opening a FIFO for reading waits until something opens it for writing, so the kind of the file
// has to be looked at before the open, not after it.
TEST(Nalo, RefusesANamedPipeBeforeReadingIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps named pipes out of the file system that --file names";
#else
    const TempDir dir;
    const fs::path fifo = dir.path() / "pipe.csv";
    // ASSERT, since without the pipe the run would meet a missing file and say nothing about
    // pipes.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer never comes: reading the pipe would block for ever.
    const Outcome pipe = run(kNalo, {"--file", fifo.string(), "2026"});
    EXPECT_EQ(pipe.status, 2);
    EXPECT_EQ(pipe.err, cannot_read(fifo.string(), "it is no regular file (a pipe, a device or a socket)"));
#endif
}

// The size alone decides here, so the message has to come before any line is judged: a file of NUL
// bytes would otherwise be reported for its content.
TEST(Nalo, RefusesAnOversizedFileBeforeReadingIt)
{
    const TempDir dir;
    // Sparse: past the bound by a byte, and not one byte of it written.
    const fs::path huge = dir.write("huge.csv", "");
    // 24 << 10 is 24576, the number in the message, so the file has 24577 bytes, one too many.
    // resize_file fills the added part with zeros. If the limit changes in nalo, this line and the
    // text below have to change with it.
    fs::resize_file(huge, (std::uintmax_t{24} << 10) + 1);
    const Outcome large = run(kNalo, {"--file", huge.string(), "2026"});
    EXPECT_EQ(large.status, 2);
    EXPECT_EQ(large.err, cannot_read(huge.string(), "it is larger than the limit of 24576 bytes"));
    EXPECT_EQ(large.out, "");
}

// Each fault gives one line on standard error, nothing on standard output, and status 2, which a
// caller can tell from the 1 of a question answered with no.
TEST(Nalo, UsageErrorsAreOneLineAndStatus2)
{
    expect_outcomes({
        {"not a year", {"abc"}, 2, "", usage_error("not a year: 'abc'")},
        {"a year beyond 16 bits", {"40000"}, 2, "", usage_error("year out of range (1 to 9999): '40000'")},
        {"a year beyond four digits", {"10000"}, 2, "", usage_error("year out of range (1 to 9999): '10000'")},
        {"--file without a path", {"--file"}, 2, "", usage_error("--file needs a path")},
        {"unknown option", {"--form", "2003"}, 2, "", usage_error("unknown option '--form'")},
        {"a range's year that is no number", {"--from", "2003", "--to", "20O5"}, 2, "",
         usage_error("--to: not a year: '20O5'")},
        {"an inverted range", {"--from", "2005", "--to", "2003"}, 2, "",
         usage_error("inverted range: --from 2005 is after --to 2003")},
        {"a day that does not exist", {"--date", "2003-02-29"}, 2, "", usage_error("no such day: '2003-02-29'")},
        {"an unknown format", {"--format", "xml"}, 2, "", usage_error("unknown format 'xml' (text, csv, json, ics, html or svg)")},
        {"an unknown encoding", {"--encoding", "shift_jis"}, 2, "",
         usage_error("unknown encoding 'shift_jis' (utf-8, utf-8-bom or cp932)")},
        {"annotate keeps its input's encoding", {"annotate", "--encoding", "utf-8"}, 2, "",
         usage_error("annotate writes in its input's encoding, as every byte of the input comes out as it went in; "
                     "--encoding is for the other commands")},
        {"check with a year", {"check", "2003"}, 2, "", usage_error("check takes nothing but --file and --encoding")},
        // What the user typed is shown as names are: it drives no terminal
        // and breaks no line.
        {"an argument's control characters are shown escaped", {"--date", "2026-01-01\x1b[2J"}, 2, "",
         usage_error("not a date (YYYY-MM-DD): '2026-01-01\\x1b[2J'")},
        {"a line break in an argument: still one line", {"20\n26"}, 2, "", usage_error("not a year: '20\\n26'")},
        {"a C1 control in an argument", {"--format", "\xC2\x9B" "2J"}, 2, "",
         usage_error("unknown format '\\u009b2J' (text, csv, json, ics, html or svg)")},
        {"an option's name", {"--\x1b[2J"}, 2, "", usage_error("unknown option '--\\x1b[2J'")},
        // The order of the arguments never changes the exit status.
        {"--version before a usage error", {"--version", "--bogus"}, 2, "", usage_error("unknown option '--bogus'")},
        {"--version after it", {"--bogus", "--version"}, 2, "", usage_error("unknown option '--bogus'")},
        {"--help before a usage error", {"--help", "--from", "2005", "--to", "2000"}, 2, "",
         usage_error("inverted range: --from 2005 is after --to 2000")},
        {"-h after a word that is no year", {"abc", "-h"}, 2, "", usage_error("not a year: 'abc'")},
        {"annotate's --roll without a rolled column", {"annotate", "--roll", "following"}, 2, "",
         usage_error("--roll goes with annotate's rolled column (--add rolled)")},
        {"--roll with next-workday only", {"annotate", "--add", "next-workday", "--roll", "preceding"}, 2, "",
         usage_error("--roll goes with annotate's rolled column (--add rolled)")},
    });
}

TEST(Nalo, RangesListEveryYearInTurn)
{
    // Of its four rules the one for 海の日 starts in 2003, so 2002 has three rows where 2003 and 2004
    // have four.
    const std::string sample = fixture("sample.csv");
    // How often a message appears depends on what it is about. A malformed line is the same in
    // each year, so a range names it once. A day that does not exist is a fault of a year: the
    // message holds the year and comes for 2003 and again for 2004, and each of those years still
    // prints the rows before the faulty line.
    expect_outcomes({
        {"three years", {"--file", sample, "--from", "2002", "--to", "2004"}, 0,
         "2002/01/01(Tue)\t元日\n2002/01/14(Mon)\t成人の日\n2002/03/21(Thu)\t春分の日\n" + kSample2003 +
             "2004/01/01(Thu)\t元日\n2004/01/12(Mon)\t成人の日\n2004/03/20(Sat)\t春分の日\n"
             "2004/07/19(Mon)\t海の日\n",
         ""},
        {"one year", {"--file", sample, "--from", "2003", "--to", "2003"}, 0, kSample2003, ""},
        {"a bad line is reported once, in the first year listed", {"--file", fixture("bad_lines.csv"), "--from=2003",
                                                                    "--to=2004"},
         2, "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n2004/01/01(Thu)\t元日\n2004/07/19(Mon)\t海の日\n",
         kBadLine3 + kBadLine5},
        {"a day that does not exist ends its year only", {"--file", fixture("no_such_day.csv"), "--from", "2003",
                                                          "--to", "2004"},
         2, "2003/01/01(Wed)\t元日\n2004/01/01(Thu)\t元日\n", no_such_day(2003) + no_such_day(2004)},
        {"a file that cannot be opened: one message", {"--file", fixture("absent.csv"), "--from", "1900", "--to",
                                                       "2099"},
         2, "", kMissing},
    });
}

// Holds two ways of asking against each other: one run over all 200 covered years, and single runs
// for some of them, the first and the last included. Neither listing is spelled out, so a new rule
// in the shipped file needs no change here.
TEST(Nalo, RangeOfTheShippedFileListsWhatEachYearLists)
{
    // The empty standard error matters as much as the status: the shipped file must give no
    // pointer at check, and no word about covered years, for a range that lies exactly inside
    // them.
    const Outcome range = run(kNalo, {"--file", kShipped.string(), "--from", "1900", "--to", "2099"});
    EXPECT_EQ(range.status, 0);
    EXPECT_EQ(range.err, "");
    for (const int year : {1900, 1948, 1949, 1989, 2019, 2020, 2021, 2099}) {
        SCOPED_TRACE(year);
        const Outcome single = run(kNalo, {"--file", kShipped.string(), std::to_string(year)});
        EXPECT_EQ(single.status, 0);
        // The slash behind the year makes the prefix that of a date. A year without a row gives
        // the empty string on both sides, so such a year is compared as well.
        EXPECT_EQ(lines_starting(range.out, std::to_string(year) + "/"), single.out);
    }
    // The years one after the other.
    std::istringstream lines(range.out);
    // Starting at 1900 lets the first comparison below refuse a row of an earlier year, without a
    // check of its own.
    int last_year = 1900;
    for (std::string line; std::getline(lines, line);) {
        // Rows begin with a year of four digits. stoi throws on a line that does not begin with a
        // number, and GoogleTest reports that as a failure of this test.
        const int year = std::stoi(line.substr(0, 4));
        // Rows within a year need not rise by date, as they follow the rule file; only the years
        // have to come one after the other. ASSERT ends the test at the first row out of place,
        // where EXPECT would report a long tail of them.
        ASSERT_GE(year, last_year) << line;
        ASSERT_LE(year, 2099) << line;
        last_year = year;
    }
    // Without this an empty or cut-off listing would pass, since the loop checks only the rows it
    // finds.
    EXPECT_EQ(last_year, 2099);
}

// Statuses as a script sees them: 0 needs each day asked to be a holiday, one miss is enough for
// 1, and a fault in the rules overrides both. In the case of bad_lines.csv the listing of 2003
// does hold both days asked, and still neither is printed.
TEST(Nalo, QueryPrintsTheNamesOfADay)
{
    const std::string shipped = kShipped.string();
    // Three rows of this fixture fall on 2000-01-01, two of them with the same name. They come out
    // as they stand in the file: nothing is sorted, and the repeated name is not merged.
    const std::string names = fixture("names.csv");
    // A single --date prints bare names, two or more put the day and a tab before each. The days
    // are answered as asked, so 2003-07-22 given twice around 2003-07-21 appears twice and is not
    // moved. In json a miss leaves no trace but the status: one object, and 1.
    expect_outcomes({
        {"a hit", {"--file", shipped, "--date", "2019-05-01"}, 0, "即位の日\n", ""},
        {"a miss prints nothing", {"--file", shipped, "--date", "2019-05-07"}, 1, "", ""},
        {"two holidays on one day, in file order", {"--file", names, "--date", "2000-01-01"}, 0,
         "元日\n二つ目\n元日\n", to_mend(names)},
        // Several days: each answer after its day, a day without a holiday as its day alone.
        {"several days, all hits", {"--file", shipped, "--date", "2003-07-21", "--date", "2019-05-01"}, 0,
         "2003-07-21\t海の日\n2019-05-01\t即位の日\n", ""},
        {"several days, a miss first and a day of two holidays", {"--file", names, "--date", "2026-01-02", "--date",
                                                                  "2000-01-01"},
         1, "2026-01-02\n2000-01-01\t元日\n2000-01-01\t二つ目\n2000-01-01\t元日\n", to_mend(names)},
        {"several days, one asked twice, each in the order asked",
         {"--file", shipped, "--date", "2003-07-22", "--date", "2003-07-21", "--date", "2003-07-22"}, 1,
         "2003-07-22\n2003-07-21\t海の日\n2003-07-22\n", ""},
        {"a day that is no holiday", {"--file", shipped, "--date", "1900-01-01"}, 1, "", ""},
        {"a query in a format", {"--file", shipped, "--format", "json", "--date", "2019-05-01", "--date",
                                 "2019-05-07"},
         1, "[\n  {\"date\": \"2019-05-01\", \"name\": \"即位の日\"}\n]\n", ""},
        {"the listing's messages, once a year, and no answer after them",
         {"--file", fixture("bad_lines.csv"), "--date", "2003-01-01", "--date", "2003-07-21"}, 2, "",
         kBadLine3 + kBadLine5},
        {"a file that cannot be opened", {"--file", fixture("absent.csv"), "--date", "2003-01-01"}, 2, "",
         kMissing},
    });
}

TEST(Nalo, EnglishNamesFromTheSixthField)
{
    // The sixth field of a rule is the English name and may be left out. This fixture has rules
    // with it and one without.
    const std::string english = fixture("english.csv");
    const std::string shipped = kShipped.string();
    // The fallback works by rule and not by file: with --lang en the one rule without an English
    // name gives its Japanese one among English rows. Dates come from the same rules either way,
    // so the rows for ja and en differ in the names alone.
    expect_outcomes({
        // Its line 4 has a seventh field, which nothing reads: a line to mend, the answers stand.
        {"a line without a sixth field gives its Japanese name", {"--file", english, "--lang", "en", "2026"}, 0,
         "2026/01/01(Thu)\tNew Year's Day\n2026/01/12(Mon)\t成人の日\n2026/07/20(Mon)\tMarine Day\n",
         to_mend(english)},
        {"ja is the first field", {"--file", english, "--lang=ja", "2026"}, 0,
         "2026/01/01(Thu)\t元日\n2026/01/12(Mon)\t成人の日\n2026/07/20(Mon)\t海の日\n", to_mend(english)},
        {"csv", {"--file", english, "--lang", "en", "--format", "csv", "2026"}, 0,
         "date,name\r\n2026-01-01,New Year's Day\r\n2026-01-12,成人の日\r\n2026-07-20,Marine Day\r\n",
         to_mend(english)},
        {"a query", {"--file", shipped, "--lang", "en", "--date", "2026-05-06", "--date", "2019-05-01"}, 0,
         "2026-05-06\tSubstitute Holiday\n2019-05-01\tEnthronement Day\n", ""},
    });
    // The shipped file names every holiday in English.
    const Outcome year = run(kNalo, {"--file", shipped, "--lang", "en", "2026"});
    EXPECT_EQ(year.status, 0);
    // The prefix without a closing slash cuts the listing of the year down to January, so the two
    // expected rows are all that month holds: a substitute day too many would show.
    EXPECT_EQ(lines_starting(year.out, "2026/01"), "2026/01/01(Thu)\tNew Year's Day\n2026/01/12(Mon)\tComing of Age Day\n");
    const Outcome ics = run(kNalo, {"--file", shipped, "--lang", "en", "--format", "ics", "2026"});
    // Content lines of iCalendar end in CR LF, so the search for the line end proves that nothing
    // follows the name. The apostrophe in the next one passes through unescaped, unlike the comma,
    // which BreaksCutAtTheCoveredEnds expects with a backslash.
    EXPECT_NE(ics.out.find("SUMMARY:Respect for the Aged Day\r\n"), std::string::npos);
    EXPECT_NE(ics.out.find("SUMMARY:Citizens' Holiday\r\n"), std::string::npos);
    for (const char c : year.out) {
        // The cast is needed where char is signed: a byte such as E5 would be negative there and
        // pass as smaller than 0x80. ASSERT stops at the first such byte, as one Japanese name
        // would otherwise fail once for each of its bytes.
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "every name of 2026 has an English one";
    }
}

TEST(Nalo, FormatsOfTheSampleFile)
{
    const std::string sample = fixture("sample.csv");
    // One all-day event as nalo writes it. end is the day after start, since DTEND of iCalendar is
    // exclusive: 1 January runs from 20030101 to 20030102. The part of uid behind the date goes
    // with the name. DTSTAMP is a constant, so two runs on the same rules give the same bytes.
    const auto event = [](const char* start, const char* end, const char* uid, const char* name) {
        return std::string("BEGIN:VEVENT\r\nUID:") + uid +
               "@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
               "DTSTART;VALUE=DATE:" + start + "\r\nDTEND;VALUE=DATE:" + end + "\r\nSUMMARY:" + name +
               "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    };
    // The formats treat an empty result differently. json gives [] and csv its header, both with
    // 0, as they can stand empty. ics writes nothing and ends with 1; a listing says why, while a
    // query stays silent since 1 is its plain no. The case around an error checks that the
    // brackets are closed and the comma between the two years is right though both years stopped
    // at a fault.
    expect_outcomes({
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
         {"--file", fixture("no_such_day.csv"), "--format", "json", "--from", "2003", "--to", "2004"}, 2,
         "[\n  {\"date\": \"2003-01-01\", \"name\": \"元日\"},\n  {\"date\": \"2004-01-01\", \"name\": \"元日\"}\n]\n",
         no_such_day(2003) + no_such_day(2004)},
    });
}

TEST(Nalo, CheckReportsEachKindOfMistake)
{
    const std::string mistakes = fixture("mistakes.csv");
    expect_outcomes({
        {"one of each", {"check", "--file", mistakes}, 1,
         mistakes + ":3: fewer than five fields (name,month,day rule,first year,last year)\n" +
             mistakes + ":4: first year out of range: '99999999999'\n" +
             mistakes + ":5: asks for 1948-02-30, a day that does not exist, first in 1948 (152 years in all)\n" +
             mistakes + ":6: never holds: first year 2010 is after last year 2000\n" +
             mistakes + ":7: gives 1990-01-01 as line 2 does, first in 1990 (2 years in all)\n" +
             mistakes + ": 6 definition lines, 1900 to 2099: 5 problems\n",
         ""},
        {"a clean file", {"--file", fixture("sample.csv"), "check"}, 0,
         fixture("sample.csv") + ": 4 definition lines, 1900 to 2099: no problems\n", ""},
        {"a file that cannot be opened", {"check", "--file", fixture("absent.csv")}, 2, "", kMissing},
    });
}

// Keeps the file that goes out with nalo free of findings. The other tests on it lean on this, as
// one finding would put a pointer on the standard error that they expect empty.
TEST(Nalo, TheShippedFileIsClean)
{
    // Standard output is added to the messages of the checks below, so a failure shows the
    // findings themselves and not just a wrong count.
    const Outcome o = run(kNalo, {"check", "--file", kShipped.string()});
    EXPECT_EQ(o.status, 0) << o.out;
    // The summary line alone.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
    // Start and end of the summary are compared but not the number between them, so a rule can be
    // added to the shipped file without touching this test.
    EXPECT_TRUE(o.out.starts_with(kShipped.string() + ": ")) << o.out;
    EXPECT_TRUE(o.out.ends_with(" definition lines, 1900 to 2099: no problems\n")) << o.out;
    EXPECT_EQ(o.err, "");
}

TEST(Nalo, WhyExplainsEachHolidayOnEachDay)
{
    // Its rules are made so that the listing bears out some names and not others: two holidays
    // with one day between them, a Sunday holiday with a substitute, and a day called 振替休日 with
    // nothing behind it.
    const std::string reasons = fixture("reasons.csv");
    // Two cases expect this block, so it is built once. 22 September 2026 lies between holidays on
    // the 21st and the 23rd, and the last line names both neighbours with their dates.
    const std::string citizens =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  22 September, in 2026 only\n"
        "  a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)\n";
    // The reason comes from the holidays around a day and not from its name: 2026-06-01 is called
    // 振替休日 too, but gets no reason line. One day without a holiday makes the status 1, and the
    // others are explained all the same. The search for the next holiday does not stop at the end
    // of the year: from 2026-12-01 it reaches 2027-05-03. In json the name of such a day is null
    // and next is an object of its own.
    expect_outcomes({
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
         {"why", "--file", fixture("bad_lines.csv"), "2003-01-01", "2003-07-21"}, 2, "", kBadLine3 + kBadLine5},
        {"a file that cannot be opened", {"why", "--file", fixture("absent.csv"), "2026-01-01"}, 2, "", kMissing},
    });
}

// The reasons on real rules: in 2019 5 May was a Sunday, so the 6th stands in its place, and 2 May
// lies between holidays on the 1st and the 3rd.
TEST(Nalo, WhyOnTheShippedFile)
{
    const Outcome o = run(kNalo, {"why", "--file", kShipped.string(), "2019-05-06", "2019-05-02"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // Only the reason line is searched for, between line feeds so that it is a whole line. The
    // rows above it quote the rule and its line number, which move whenever the shipped file is
    // edited.
    EXPECT_NE(o.out.find("\n  in place of こどもの日 (2019-05-05, a Sunday)\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n  a day between two holidays: 即位の日 (2019-05-01) and 憲法記念日 (2019-05-03)\n"),
              std::string::npos)
        << o.out;
}

// The text answers speak the run's language: the user's (the locale here),
// or that of --lang. In Japanese why's rule and reason are the window's
// tooltip's own words; names and formats stay as they are in either.
TEST(Nalo, AnswersInTheUsersLanguage)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the language is the user's UI language, not the environment's";
#else
    const std::string reasons = fixture("reasons.csv");
    const std::string shipped = kShipped.string();
    const TempDir dir;
    // A rule that holds in 2026 only. Asked for the day after it, why finds no further holiday in
    // the covered years and has to say so instead of naming one.
    const std::string one_year = (dir.path() / "one_year.csv").string();
    twnalo::testing_support::WriteFileBytes(one_year, "会社記念日,6,d1,2026,2026\n");
    // The Japanese answer to the three days asked in why below. Beside the wording the form
    // differs: the reason gives month and day with the weekday and no year, where the English one
    // writes ISO dates. The first two lines of a holiday, its name and its rule as written, are
    // the same in both.
    const std::string why_ja =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  9月22日、2026年のみ\n"
        "  敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日\n"
        "2026-05-06 振替休日\n"
        "  reasons.csv:5: 振替休日,5,d6,2026,2026\n"
        "  5月6日、2026年のみ\n"
        "  憲法記念日 (5月3日 日曜日) の振替休日\n"
        "2026-12-01: 祝日ではありません\n"
        "  次の祝日: 2027-05-03 憲法記念日\n";
    // The same three days in English. The cases expect it under the C locale and again under the
    // Japanese one with --lang en, so the option has to outrank the locale.
    const std::string why_en =
        "2026-09-22 国民の休日\n"
        "  reasons.csv:7: 国民の休日,9,d22,2026,2026\n"
        "  22 September, in 2026 only\n"
        "  a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)\n"
        "2026-05-06 振替休日\n"
        "  reasons.csv:5: 振替休日,5,d6,2026,2026\n"
        "  6 May, in 2026 only\n"
        "  in place of 憲法記念日 (2026-05-03, a Sunday)\n"
        "2026-12-01: no holiday\n"
        "  next: 2027-05-03 憲法記念日\n";
    // Two holidays and one ordinary day, which covers both reasons and the search for the next
    // holiday in a single run. The ordinary day is why all four cases that use it expect status 1.
    const std::vector<std::string> why = {"why", "--file", reasons, "2026-09-22", "2026-05-06", "2026-12-01"};
    const std::vector<std::string> why_json = {"why", "--file", reasons, "--format", "json", "2026-05-06"};
    // Expected under the Japanese locale. The words inside the document stay English, so that a
    // program reading it does not depend on the user's settings.
    const std::string json =
        "[\n  {\"date\": \"2026-05-06\", \"name\": \"振替休日\", \"file\": \"reasons.csv\", \"line\": 5, "
        "\"text\": \"振替休日,5,d6,2026,2026\", \"rule\": {\"words\": \"6 May, in 2026 only\", \"form\": "
        "\"fixed day\", \"month\": 5, \"day\": 6, \"first_year\": 2026, \"last_year\": 2026}, \"reason\": "
        "{\"kind\": \"substitute\", \"words\": \"in place of 憲法記念日 (2026-05-03, a Sunday)\", \"for\": "
        "{\"date\": \"2026-05-03\", \"name\": \"憲法記念日\"}}}\n]\n";
    // args is taken by value, so the vector of the caller stays as it is and can be extended
    // differently in the next case.
    const auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    };
    const std::vector<std::string> breaks = {"--file", shipped, "breaks", "2026", "--min", "5"};
    // 1900-01-01 is a Monday, so --weekend mon makes the first covered day a day off. The run is
    // one day long, yet --min 9 keeps it: it touches the edge, and its true length is not known.
    const std::vector<std::string> cut = {"--file", shipped, "breaks", "1900", "--weekend", "mon", "--min", "9"};
    // There is no field for standard error, since the loop expects it to be empty in each case.
    struct AnswerCase {
        const char* what;
        std::vector<std::string> args;
        const char* locale;
        int status;
        std::string out;
    };
    // Some answers have no language: a step is a date and a count a number, whatever the locale.
    // The count can be traced: September 2026 has 30 days, eight of them on weekends, and holidays
    // on Monday the 21st to Wednesday the 23rd, which leaves 19. A holiday is answered by its
    // name, so there --lang picks a field of the rule file and not one of nalo's own words.
    const AnswerCase cases[] = {
        {"why in Japanese", why, "ja_JP.UTF-8", 1, why_ja},
        {"why in English", why, "C", 1, why_en},
        {"why, --lang en under a Japanese locale", with(why, {"--lang", "en"}), "ja_JP.UTF-8", 1, why_en},
        {"why, --lang ja under C", with(why, {"--lang", "ja"}), "C", 1, why_ja},
        {"why: each rule form in Japanese",
         {"why", "--file", reasons, "2026-05-03", "2026-09-21", "2026-09-23"}, "ja_JP.UTF-8", 0,
         "2026-05-03 憲法記念日\n  reasons.csv:2: 憲法記念日,5,d3,1949,\n  5月3日、1949年から毎年\n"
         "2026-09-21 敬老の日\n  reasons.csv:6: 敬老の日,9,w3d2,2003,\n  9月の第3月曜日、2003年から毎年\n"
         "2026-09-23 秋分の日\n  reasons.csv:8: 秋分の日,9,eqx,1948,\n  秋分日 (計算式による)、1948年から毎年\n"},
        {"why: no next holiday", {"why", "--file", one_year, "2026-06-02"}, "ja_JP.UTF-8", 1,
         "2026-06-02: 祝日ではありません\n  次の祝日: 2099 年までありません\n"},
        {"why: no next holiday in English", {"why", "--file", one_year, "2026-06-02"}, "C", 1,
         "2026-06-02: no holiday\n  next: none by 2099\n"},
        {"why: json's words stay English", why_json, "ja_JP.UTF-8", 0, json},
        {"workday: a weekend day", {"--file", shipped, "workday", "2026-09-26"}, "ja_JP.UTF-8", 1, "土曜日\n"},
        {"workday: a weekend day in English", {"--file", shipped, "workday", "2026-09-26"}, "C", 1, "Saturday\n"},
        {"workday: --lang en", {"--file", shipped, "workday", "2026-09-27", "--lang", "en"}, "ja_JP.UTF-8", 1,
         "Sunday\n"},
        {"workday: a working day", {"--file", shipped, "workday", "2026-09-24"}, "ja_JP.UTF-8", 0, "営業日\n"},
        {"workday: --lang ja", {"--file", shipped, "workday", "2026-09-24", "--lang", "ja"}, "C", 0, "営業日\n"},
        {"workday: a holiday, by its name", {"--file", shipped, "workday", "2026-09-22", "--lang", "en"},
         "ja_JP.UTF-8", 1, "Citizens' Holiday\n"},
        {"workday: a step is a date", {"--file", shipped, "workday", "2026-09-18", "+1"}, "ja_JP.UTF-8", 0,
         "2026-09-24\n"},
        {"workdays: a count", {"--file", shipped, "workdays", "--from", "2026-09-01", "--to", "2026-09-30"},
         "ja_JP.UTF-8", 0, "19\n"},
        {"breaks in Japanese", breaks, "ja_JP.UTF-8", 0,
         "2026-05-02 \u2013 2026-05-06  5日  憲法記念日, みどりの日, こどもの日, 振替休日\n"
         "2026-09-19 \u2013 2026-09-23  5日  敬老の日, 国民の休日, 秋分の日\n"},
        {"breaks, --lang en: English names and lengths", with(breaks, {"--lang", "en"}), "ja_JP.UTF-8", 0,
         "2026-05-02 \u2013 2026-05-06  5 days  Constitution Memorial Day, Greenery Day, Children's Day, "
         "Substitute Holiday\n"
         "2026-09-19 \u2013 2026-09-23  5 days  Respect for the Aged Day, Citizens' Holiday, Autumnal Equinox Day\n"},
        {"breaks cut at the first day, in Japanese", cut, "ja_JP.UTF-8", 0,
         "\u20261900-01-01 \u2013 1900-01-01  1日以上\n"},
        {"breaks cut at the first day, --lang en", with(cut, {"--lang", "en"}), "ja_JP.UTF-8", 0,
         "\u20261900-01-01 \u2013 1900-01-01  1 day or more\n"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(kNalo, c.args, c.locale);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, "");
    }
#endif
}

// compare puts the rule file beside an official list and sorts the differences into missing, extra
// and name. Missing and extra days always count against the rules; names only with --names.
TEST(Nalo, CompareWithTheOfficialList)
{
    const std::string shipped = kShipped.string();
    const std::string agrees = fixture("official_2019_2020.csv");
    const std::string differs = fixture("official_differences.csv");
    // The dates agree on all 40 days, but the official list has general words where the rules have
    // a name of their own. Two cases expect this same text and differ in the status alone: 0
    // without --names and 1 with it.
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
    // The years compared are those of the official list: the rules of sample.csv go on after 2019,
    // and still only days of 2019 are extra. A date given twice is a note on standard error and
    // counts once, so the status follows the real differences. An official list with a line that
    // cannot be read gives 2 and no rows at all, for a partial comparison would show false extras.
    // The row with Nalo_ja.csv:345 ties this table to the shipped file's line.
    expect_outcomes({
        {"every date agrees; the official names are counted", {"compare", "--file", shipped, agrees}, 0,
         conventions, ""},
        {"--names fails on them", {"compare", "--names", "--file", shipped, agrees}, 1, conventions, ""},
        {"a date given twice is said, and counted once",
         {"compare", "--file", fixture("sample.csv"), fixture("official_date_twice.csv")}, 1,
         "extra   2019-03-21 春分の日 (sample.csv:4, not in the official list)\n"
         "extra   2019-07-15 海の日 (sample.csv:5, not in the official list)\n" +
             fixture("official_date_twice.csv") + ": 2019 to 2019, 2 days: 0 missing, 2 extra, 0 names differ\n",
         "nalo: " + fixture("official_date_twice.csv") + ":4: 2019-01-01 given again (first on line 2)\n"},
        {"a missing date given twice is one day missing",
         {"compare", "--file", fixture("sample.csv"), fixture("official_missing_twice.csv")}, 1,
         "missing 2019-02-11 建国記念の日 (in the official list, not in sample.csv)\n" +
             fixture("official_missing_twice.csv") + ": 2019 to 2019, 5 days: 1 missing, 0 extra, 0 names differ\n",
         "nalo: " + fixture("official_missing_twice.csv") + ":5: 2019-02-11 given again (first on line 4)\n"},
        {"one of each difference", {"compare", "--file", shipped, differs}, 1,
         "name    2020-02-24 振替休日 here, 休日 there\n"
         "name    2020-05-06 振替休日 here, 休日 there\n"
         "name    2020-11-03 文化の日 here, 明治節 there\n"
         "extra   2020-11-23 勤労感謝の日 (Nalo_ja.csv:345, not in the official list)\n"
         "missing 2020-12-31 大晦日 (in the official list, not in Nalo_ja.csv)\n" +
             differs + ": 2020 to 2020, 18 days: 1 missing, 1 extra, 3 names differ\n",
         ""},
        {"a day that does not exist: its line, status 2", {"compare", "--file", shipped,
                                                            fixture("official_no_such_day.csv")},
         2, "", "nalo: " + fixture("official_no_such_day.csv") + ":3: no such day: '2019/2/29'\n"},
        {"a rule file is no official list", {"compare", "--file", shipped, shipped}, 2, "",
         "nalo: " + shipped + ":2: not a date (YYYY/M/D or YYYY-MM-DD): '# Nalo_ja.csv: the national holidays and "
         "days off of Japan'\n"},
        {"an official list that cannot be opened", {"compare", "--file", shipped, fixture("absent.csv")}, 2, "",
         "nalo: cannot open the official list '" + fixture("absent.csv") + "'\n"},
        {"a rule file that cannot be opened", {"compare", "--file", fixture("absent.csv"), agrees}, 2, "", kMissing},
    });
    // Two holidays of the rule file on a day the official list lacks: one
    // day extra, with both lines.
    const TempDir dir;
    const std::string two_on_one_day =
        dir.write("two.csv", "元日,1,d1,2019,\n成人の日,1,w2d2,2019,\n会社創立記念日,6,d1,2019,2019\n"
                             "創業者の日,6,d1,2019,2019\n").string();
    const std::string official = fixture("official_missing_twice.csv");
    const Outcome o = run(kNalo, {"compare", "--file", two_on_one_day, official});
    EXPECT_EQ(o.status, 1);
    // The two rules of 1 June make one row, names and line numbers joined by a slash, and count as
    // one extra day. Rows follow the calendar, with missing and extra days mixed, and are not
    // grouped by kind.
    EXPECT_EQ(o.out, "missing 2019-02-11 建国記念の日 (in the official list, not in two.csv)\n"
                     "missing 2019-03-21 春分の日 (in the official list, not in two.csv)\n"
                     "extra   2019-06-01 会社創立記念日/創業者の日 (two.csv:3/4, not in the official list)\n"
                     "missing 2019-07-15 海の日 (in the official list, not in two.csv)\n" +
                         official + ": 2019 to 2019, 5 days: 3 missing, 1 extra, 0 names differ\n");
    EXPECT_EQ(o.err, "nalo: " + official + ":5: 2019-02-11 given again (first on line 4)\n");
}

// Keeps the help in step with the options. It looks for fragments and not for the whole text, so
// wording may change freely as long as each form named here stays in.
TEST(Nalo, HelpExplainsEveryOption)
{
    const Outcome o = run(kNalo, {"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // The entries carry the placeholder beside the option, so renaming an argument in the help
    // fails here as well. Short ones such as text or csv may match anywhere in the help and prove
    // little by themselves.
    for (const char* option : {"YEAR", "--file PATH", "--from YEAR --to YEAR", "--date YYYY-MM-DD",
                               "--format FORMAT", "text", "csv", "json", "ics", "--lang LANG", "check",
                               "why YYYY-MM-DD", "compare OFFICIAL.csv", "--names", "--help", "--version",
                               "workdays --from DAY --to DAY", "workday DAY", "+N", "--weekend DAYS",
                               "--also PATH", "--roll ROLL", "breaks [YEAR]", "--min N", "Examples:",
                               "Exit status"}) {
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
    }
    // Wherever it stands among good arguments, and beside a command that is
    // given no word yet (a usage error beside it wins: see
    // UsageErrorsAreOneLineAndStatus2).
    const std::vector<std::vector<std::string>> besides = {
        {"why", "--help"}, {"-h", "workday"}, {"--file", "x.csv", "2026", "--help"}, {"compare", "--names", "-h"}};
    // The four lists put the help option first and last, in the long and the short form. One names
    // a rule file, and since standard error has to stay empty, the help must not depend on that
    // file being there.
    for (const std::vector<std::string>& args : besides) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const Outcome beside = run(kNalo, args);
        EXPECT_EQ(beside.status, 0);
        // Compared with the plain --help above and not with a text of its own, so there is one
        // help for all commands and not one for each.
        EXPECT_EQ(beside.out, o.out);
        EXPECT_EQ(beside.err, "");
    }
}

// Guards the order of the two streams on one file. Output to a file is commonly buffered while
// messages go out at once, so nalo has to push its rows out before it writes a message, or all
// messages would stand above all rows.
TEST(Nalo, RowsStandBeforeTheMessagesThatFollowThem)
{
    // The last argument merges the streams; captured apart, as in the other tests, their order
    // would be lost.
    const Outcome o = run(kNalo, {"--file", fixture("bad_lines.csv"), "2003"}, "C", true);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "2003/01/01(Wed)\t元日\n" + kBadLine3 + "2003/07/21(Mon)\t海の日\n" + kBadLine5);
}

TEST(Nalo, WeekdayInTheUsersLocale)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the user's locale is a setting of the user's, not of the environment a "
                    "process is started with (same_output_test.sh runs nalo.exe under the Japanese locale)";
#endif
    // Needs the Japanese locale on the machine, as the weekday comes from it. The hint printed
    // with the next check is for a machine that lacks it.
    const Outcome o = run(kNalo, {"--file", fixture("sample.csv"), "2003"}, "ja_JP.UTF-8");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("2003/07/21(月)\t海の日\n"), std::string::npos)
        << o.out << "is the ja_JP.UTF-8 locale generated? (scripts/setup.sh)";
    // Only the text format shows the locale's weekday; the others are ISO.
    const Outcome csv = run(kNalo, {"--file", fixture("sample.csv"), "--format", "csv", "2003"}, "ja_JP.UTF-8");
    // The leading CR LF makes the match a whole row, so a weekday slipped in before the date or
    // behind it would fail.
    EXPECT_NE(csv.out.find("\r\n2003-07-21,海の日\r\n"), std::string::npos) << csv.out;
}

TEST(Nalo, ReadsTheRuleFileBesideItselfForThisYearByDefault)
{
    const TempDir dir;
    // The program looks for its default rule file in its own folder, so the test runs a copy in an
    // empty folder and controls what lies there. The order of the steps below matters: the file is
    // missing first, then there, then has a covers line, and at last the user's own copy outranks
    // it.
    const fs::path copy = dir.path() / kNalo.filename();
    fs::copy_file(kNalo, copy);

    const Outcome missing = run(copy, {"2003"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    // The message names the path looked for, so a user learns where the file is expected.
    EXPECT_EQ(missing.err, cannot_read((dir.path() / "Nalo_ja.csv").string(), "there is no such file"));

    // From here on the folder holds the rules under the name nalo looks for. The bytes are those
    // of sample.csv, hence kSample2003.
    fs::copy_file(kFixtures / "sample.csv", dir.path() / "Nalo_ja.csv");
    const Outcome listed = run(copy, {"2003"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, kSample2003);

    const std::time_t now = std::time(nullptr);
    // The two systems' functions take their arguments in opposite order and report failure
    // differently, one by a number other than zero, the other by a null pointer.
    std::tm local{};
#ifdef _WIN32
    ASSERT_EQ(::localtime_s(&local, &now), 0);
#else
    ASSERT_NE(::localtime_r(&now, &local), nullptr);
#endif
    // No arguments at all: the year has to come from the clock, in local time.
    const Outcome this_year = run(copy, {});
    EXPECT_EQ(this_year.status, 0);
    // tm_year counts from 1900. sample.csv has 1 January as its first rule, from 1948 without an
    // end, so the first row is known for the current year up to the bracket; the weekday is left
    // open.
    EXPECT_TRUE(this_year.out.starts_with(std::to_string(local.tm_year + 1900) + "/01/01(")) << this_year.out;

    const Outcome range = run(copy, {"--from", "2003", "--to", "2003"});
    EXPECT_EQ(range.out, kSample2003);
    EXPECT_EQ(range.err, "");
    const std::string beside_path = (dir.path() / "Nalo_ja.csv").string();
    // A file without a covers line says nothing of its years.
    EXPECT_EQ(run(copy, {"--from", "2099", "--to", "2100"}).err, "");
    // With one, as the shipped file has, a listing beyond its years is what
    // the rules give, said so, before and after alike.
    std::ofstream(beside_path, std::ios::binary | std::ios::app) << "# covers: 1900-2099\n";
    // The expected note for years after the covered ones. shown is the rule file's path as nalo
    // prints it, and the years come from the covers line appended above.
    const auto beyond_of = [](const std::string& shown) {
        return "nalo: the rules of " + shown + " cover 1900 to 2099 (no substitute day, for one, after them): a "
               "listing after 2099 may lack holidays\n";
    };
    // The counterpart for years before. Only the reason in brackets and the last clause differ,
    // but a run that reaches out on both sides gives both notes.
    const auto before_of = [](const std::string& shown) {
        return "nalo: the rules of " + shown + " cover 1900 to 2099 (the holidays before them are not in it): a "
               "listing before 1900 may lack holidays\n";
    };
    // Both notes as they read for the file beside the program. The cases below join them, the one
    // for the years before always first.
    const std::string beyond = beyond_of(beside_path), before = before_of(beside_path);
    // The answer is not withheld: the rules are applied as they stand and the status stays 0, with
    // the note on standard error. That makes this a warning, unlike the refusal of the working-day
    // commands in the table below.
    const Outcome after = run(copy, {"--from", "2099", "--to", "2100"});
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.err, beyond);
    EXPECT_EQ(run(copy, {"1899"}).err, before);
    // 1899 to 2100 leaves the covered years at both ends, and each side is said once.
    EXPECT_EQ(run(copy, {"--from", "1899", "--to", "2100"}).err, before + beyond);
    // So is every other answer for a day outside them, once a run, from
    // whichever file says so.
    const Case beyond_cases[] = {
        {"--date", {"--date", "2100-03-21"}, 0, "春分の日\n", beyond},
        {"--date, once for several", {"--date", "2003-07-21", "--date", "1899-03-21", "--date", "2100-03-21"}, 1,
         "2003-07-21\t海の日\n1899-03-21\n2100-03-21\t春分の日\n", before + beyond},
        {"why", {"why", "2100-03-21"}, 0,
         "2100-03-21 春分の日\n  Nalo_ja.csv:4: 春分の日,3,eqx,1949,\n  the vernal equinox day by the equinox formula, "
         "every year from 1949\n",
         beyond},
        {"why, in json", {"why", "--format", "json", "1899-12-31"}, 1,
         "[\n  {\"date\": \"1899-12-31\", \"name\": null, \"next\": {\"date\": \"1948-01-01\", \"name\": "
         "\"元日\"}}\n]\n",
         before},
        {"a day inside: no word", {"why", "2003-07-21", "--format", "json"}, 0,
         "[\n  {\"date\": \"2003-07-21\", \"name\": \"海の日\", \"file\": \"Nalo_ja.csv\", \"line\": 5, "
         "\"text\": \"海の日,7,w3d2,2003,\", \"rule\": {\"words\": \"the third Monday of July, every year from "
         "2003\", \"form\": \"nth weekday\", \"month\": 7, \"nth\": 3, \"weekday\": 2, \"first_year\": 2003, "
         "\"last_year\": null}, \"reason\": null}\n]\n",
         ""},
        {"--file names the same file", {"--file", beside_path, "--date", "2100-03-21"}, 0, "春分の日\n",
         beyond},
        {"--also names a file that says so", {"--file", fixture("sample.csv"), "--also", beside_path, "2100"}, 0,
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n"
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n",
         beyond},
        // The working days refuse such a day: their error says so already.
        {"workday", {"workday", "2100-01-04"}, 2, "",
         usage_error("2100-01-04 is after 2099-12-31, the last day the holiday file covers")},
    };
    // A loop of its own instead of expect_outcomes, since that runs kNalo and these cases need the
    // copy with its rule file beside it.
    for (const Case& c : beyond_cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(copy, c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
#ifndef _WIN32
    // In Japanese, the years before worded as before.
    EXPECT_EQ(run(copy, {"1899"}, "ja_JP.UTF-8").err,
              "nalo: " + beside_path + " の規則は 1900 年から 2099 年のものです (それより前の祝日は含みません)。1900 "
              "年より前の一覧には祝日が欠けることがあります\n");
    EXPECT_EQ(run(copy, {"2100"}, "ja_JP.UTF-8").err,
              "nalo: " + beside_path + " の規則は 1900 年から 2099 年のものです (その後の振替休日などはありません)。2099 "
              "年より後の一覧には祝日が欠けることがあります\n");
#endif
    // The --file option is absent here, so the query too has to find the file beside the program.
    // The day lies inside the covered years and needs no note.
    const Outcome query = run(copy, {"--date", "2003-07-21"});
    EXPECT_EQ(query.out, "海の日\n");
    const std::string beside = (dir.path() / "Nalo_ja.csv").string();
    // The covers line is in the file by now, but it is a comment to the rules: the summary still
    // counts 4 definition lines and finds nothing wrong with it.
    const Outcome check = run(copy, {"check"});
    EXPECT_EQ(check.out, beside + ": 4 definition lines, 1900 to 2099: no problems\n");

    // A copy of the user's own, where it exists, is read instead; --file
    // still names any other.
    const fs::path config = dir.path() / "config";
    // The config folder does not exist yet, so nalo falls back to the file beside it without a
    // message.
    const Outcome without_copy = run(copy, {"2003"}, "C", false, config.string());
    EXPECT_EQ(without_copy.out, kSample2003);
    // Only a regular file is the user's copy: a folder of its name is passed over.
    fs::create_directories(config / "twnalo" / "Nalo_ja.csv");
    // A folder now has the name of the user's copy. It must not be taken for the file and end in
    // an error: the rules beside the program still apply and nothing is said.
    const Outcome folder_of_the_name = run(copy, {"2003"}, "C", false, config.string());
    EXPECT_EQ(folder_of_the_name.status, 0);
    EXPECT_EQ(folder_of_the_name.out, kSample2003);
    EXPECT_EQ(folder_of_the_name.err, "");
    // The folder has to go before a file can take its name in the next step.
    fs::remove(config / "twnalo" / "Nalo_ja.csv");
    // The expected text of check below holds this path, and make_preferred turns its slashes into
    // backslashes on Windows, where nalo would print them so.
    const fs::path own = dir.write("config/twnalo/Nalo_ja.csv", "Mine,6,d1,2025,\r\n").make_preferred();
    const Outcome with_copy = run(copy, {"2025"}, "C", false, config.string());
    EXPECT_EQ(with_copy.status, 0);
    // A single row: the user's copy replaces the file beside the program and is not added to it.
    // Were the two joined, 元日 of 2025 would stand here as well.
    EXPECT_EQ(with_copy.out, "2025/06/01(Sun)\tMine\n");
    EXPECT_EQ(run(copy, {"check"}, "C", false, config.string()).out,
              own.string() + ": 1 definition lines, 1900 to 2099: no problems\n")
        << "check names the file it read";
    // An explicit --file outranks the user's copy, which has no rule for 2003 and would give an
    // empty listing.
    EXPECT_EQ(run(copy, {"--file", beside, "2003"}, "C", false, config.string()).out, kSample2003);
}

TEST(Nalo, WorkingDaysOfTheShippedFile)
{
    const std::string shipped = kShipped.string();
    // The company's days off: 29 to 31 December and 2 and 3 January. In 2025 all five fall on
    // weekdays, which is the difference between the 246 and the 241 working days of the first two
    // cases.
    const std::string year_end = fixture("year_end.csv");
    // For a day given by the user that lies outside the range: the argument itself is wrong, so it
    // is a usage error and points at --help.
    const auto beyond = [](const std::string& what) {
        return usage_error(what + " is after 2099-12-31, the last day the holiday file covers");
    };
    // A step or roll from a day that is right to one outside is no fault of
    // the arguments' form: no pointer at --help.
    const auto step_beyond = [](const std::string& what) {
        // what is the phrase for the way taken, such as a number of working days after a day, or a
        // roll and then a step. It is put in front of a fixed end, so each case spells out the
        // singular or plural itself.
        return "nalo: " + what + " is after 2099-12-31, the last day the holiday file covers\n";
    };
    const auto step_before = [](const std::string& what) {
        return "nalo: " + what + " is before 1900-01-01, the first day the holiday file covers\n";
    };
    // Steps skip weekends and holidays: Friday 2025-01-10 +1 passes the weekend and the holiday on
    // Monday the 13th and lands on the 14th. +0 on a day off moves on to the next working day,
    // from Saturday 2025-05-03 to the 7th. A roll comes before the step: Sunday 2026-05-03 goes
    // back to Friday the 1st, and two on over the holidays to the 6th is the 8th. Modified
    // following turns back where following would leave the month, so 2026-05-31 gives 29 May and
    // not 1 June.
    expect_outcomes({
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

// A break is an unbroken run of days off, weekends and holidays together, and --min is the
// shortest length listed. Finding none is a success in text, but for ics it gives 1 and a message,
// as an empty calendar is not written.
TEST(Nalo, BreaksOfTheShippedFile)
{
    const std::string shipped = kShipped.string();
    const std::string year_end = fixture("year_end.csv");
    // A run that touches the year is given whole: the winter break under 2026 begins on 2025-12-27
    // and the last one ends in 2027. A name that holds on several days of a run is given once, as
    // with the year-end holiday on both sides of New Year. With Sunday alone as the weekend,
    // Saturday 2 May drops out and Golden Week has 4 days. The upper bound of --min is the number
    // of covered days: 200 times 365 plus 49 leap days is 73049.
    expect_outcomes({
        {"Golden Week and Silver Week of 2026, five days or more",
         {"--file", shipped, "breaks", "2026", "--min", "5"}, 0,
         "2026-05-02 \u2013 2026-05-06  5 days  憲法記念日, みどりの日, こどもの日, 振替休日\n"
         "2026-09-19 \u2013 2026-09-23  5 days  敬老の日, 国民の休日, 秋分の日\n",
         ""},
        {"the company's winter break, whole at both ends of the year",
         {"--file", shipped, "--also", year_end, "breaks", "2026", "--min", "6", "--lang", "en"}, 0,
         "2025-12-27 \u2013 2026-01-04  9 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n"
         "2026-12-29 \u2013 2027-01-03  6 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n",
         ""},
        {"Golden Week 2019, ten days off", {"--file", shipped, "breaks", "--from", "2019", "--to", "2019", "--min",
                                             "10", "--format", "csv"},
         0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n"
         "2019-04-27,2019-05-06,10,\"昭和の日, 国民の休日, 即位の日, 憲法記念日, みどりの日, こどもの日, 振替休日\",0,0\r\n",
         ""},
        {"Sunday alone as the weekend",
         {"--file", shipped, "breaks", "2026", "--min", "4", "--weekend", "sun", "--format", "json"}, 0,
         "[\n  {\"first\": \"2026-05-03\", \"last\": \"2026-05-06\", \"days\": 4, \"holidays\": [\"憲法記念日\", "
         "\"みどりの日\", \"こどもの日\", \"振替休日\"], \"cut_at_start\": false, \"cut_at_end\": false},\n"
         "  {\"first\": \"2026-09-20\", \"last\": \"2026-09-23\", \"days\": 4, \"holidays\": [\"敬老の日\", "
         "\"国民の休日\", \"秋分の日\"], \"cut_at_start\": false, \"cut_at_end\": false}\n]\n",
         ""},
        {"a year outside the covered ones", {"--file", shipped, "breaks", "2100"}, 2, "",
         usage_error("breaks covers the years 1900 to 2099, not 2100")},
        {"--min 0", {"--file", shipped, "breaks", "2026", "--min", "0"}, 2, "",
         usage_error("--min: not a number of days from 1 to 73049: '0'")},
        {"--min elsewhere", {"--file", shipped, "2026", "--min", "3"}, 2, "", usage_error("--min goes with breaks only")},
        {"an ics without a break is not written", {"--file", shipped, "breaks", "2026", "--min", "11", "--format", "ics"},
         1, "",
         "nalo: no break of 11 days or more from 2026 to 2026: an iCalendar file needs one event at least, so none is "
         "written\n"},
        {"no break in text is no error", {"--file", shipped, "breaks", "2026", "--min", "11"}, 0, "", ""},
    });
}

// A run of days off that reaches an end of the covered days is cut there:
// it may go on, so every format says so and --min never drops it.
TEST(Nalo, BreaksCutAtTheCoveredEnds)
{
    const std::string shipped = kShipped.string();
    const std::string year_end = fixture("year_end.csv");
    // The company's days off on 29 to 31 December run into the last covered day, so this list of
    // arguments ends in a run that is cut there.
    const std::vector<std::string> end_2099 = {"--file", shipped, "--also", year_end, "breaks", "2099"};
    // The other end: 1900-01-01 is a Monday, and with Monday as the weekend it is a day off with
    // nothing covered before it.
    const std::vector<std::string> start_1900 = {"--file", shipped, "breaks", "1900", "--weekend", "mon"};
    // Every day off: one run from the first covered day to the last.
    const std::vector<std::string> every_day = {"--file",   fixture("sample.csv"), "breaks", "1900", "--weekend",
                                                "mon,tue,wed,thu,fri,sat,sun", "--format", "ics"};
    const auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    };
    // The frame around a single event is the same in all ics cases below; they differ from the UID
    // line on, which therefore stands in each of them.
    const std::string event_head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tarnwick//Holiday Ver.1.0//JA\r\n"
                                   "CALSCALE:GREGORIAN\r\nBEGIN:VEVENT\r\n";
    const std::string event_tail = "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // The run from 2099-12-29 has 3 days and is listed under --min 6 and even --min 10, as it may
    // be longer than can be seen. Its end in ics is 21000101, the exclusive day after the last
    // covered one. Long lines are folded as iCalendar asks, after 75 bytes at most, with CR LF and
    // a blank: the English description breaks after 'go on af', its 75th byte. Japanese lines
    // break earlier where a character of three bytes would not fit whole.
    expect_outcomes({
        {"text: the last day marked, the length at least", with(end_2099, {"--min", "6", "--lang", "ja"}), 0,
         "2098-12-27 \u2013 2099-01-04  9日  年末年始休業, 大晦日, 元日\n"
         "2099-12-29 \u2013 2099-12-31\u2026  3日以上  年末年始休業, 大晦日\n",
         ""},
        {"text in English", with(end_2099, {"--min", "6", "--lang", "en"}), 0,
         "2098-12-27 \u2013 2099-01-04  9 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n"
         "2099-12-29 \u2013 2099-12-31\u2026  3 days or more  Year-end holiday, New Year's Eve\n",
         ""},
        {"csv: a column for each end, after the others", with(end_2099, {"--min", "6", "--format", "csv"}), 0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n"
         "2098-12-27,2099-01-04,9,\"年末年始休業, 大晦日, 元日\",0,0\r\n"
         "2099-12-29,2099-12-31,3,\"年末年始休業, 大晦日\",0,1\r\n",
         ""},
        {"json", with(end_2099, {"--min", "10", "--format", "json"}), 0,
         "[\n  {\"first\": \"2099-12-29\", \"last\": \"2099-12-31\", \"days\": 3, \"holidays\": [\"年末年始休業\", "
         "\"大晦日\"], \"cut_at_start\": false, \"cut_at_end\": true}\n]\n",
         ""},
        {"ics: the summary and a description", with(end_2099, {"--min", "10", "--format", "ics", "--lang", "en"}), 0,
         event_head +
             "UID:20991229-7e8ffe56004450ee@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:20991229\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:3 days off or more: Year-end holiday\\, New Year's Eve\r\n"
             "DESCRIPTION:2099-12-31 is the last day nalo covers: this break may go on af\r\n ter it.\r\n" +
             event_tail,
         ""},
        {"the first covered day, a day off alone", with(start_1900, {"--min", "9"}), 0,
         "\u20261900-01-01 \u2013 1900-01-01  1 day or more\n", ""},
        {"the first covered day in csv", with(start_1900, {"--min", "9", "--format", "csv"}), 0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n1900-01-01,1900-01-01,1,,1,0\r\n", ""},
        {"the first covered day in json", with(start_1900, {"--min", "9", "--format", "json"}), 0,
         "[\n  {\"first\": \"1900-01-01\", \"last\": \"1900-01-01\", \"days\": 1, \"holidays\": [], "
         "\"cut_at_start\": true, \"cut_at_end\": false}\n]\n",
         ""},
        {"the first covered day in ics", with(start_1900, {"--min", "9", "--format", "ics"}), 0,
         event_head +
             "UID:19000101-e349b0d1f8f9e5f7@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:19000102\r\nSUMMARY:1連休以上\r\n"
             "DESCRIPTION:1900-01-01 は nalo が扱う最初の日です。この連休\r\n"
             " はその前から続いているかもしれません。\r\n" +
             event_tail,
         ""},
        {"cut at both ends, both sentences", with(every_day, {"--lang", "en"}), 0,
         event_head +
             "UID:19000101-704ea073b3138497@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:73049 days off or more: 元日\\, 春分の日\\, 成人の日\\, 海\r\n の日\r\n"
             "DESCRIPTION:1900-01-01 is the first day nalo covers: this break may have be\r\n"
             " gun before it. 2099-12-31 is the last day nalo covers: this break may go o\r\n n after it.\r\n" +
             event_tail,
         ""},
        {"cut at both ends in Japanese, no blank between", every_day, 0,
         event_head +
             "UID:19000101-63b2e6785ac686b6@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:73049連休以上: 元日\\, 春分の日\\, 成人の日\\, 海の日\r\n"
             "DESCRIPTION:1900-01-01 は nalo が扱う最初の日です。この連休\r\n"
             " はその前から続いているかもしれません。2099-12-31 は na\r\n"
             " lo が扱う最後の日です。この連休はその後も続くかも\r\n しれません。\r\n" +
             event_tail,
         ""},
    });
}

// A path in the UTF-8 that nalo takes and names, and back: std::filesystem
// would read a plain string in the ANSI code page on Windows.
fs::path path_of(const std::string& utf8)
{
    // The bytes are copied into a u8string, and a path built from that type reads them as UTF-8 on
    // each system. The counterpart on the way back is Utf8Path.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

TEST(Nalo, FindsItsFilesInFoldersOfAnyName)
{
    // The code page 932 bytes of the first three end in 0x5C, the backslash;
    // code page 932 has no form for the characters of the last.
    for (const char* name : {"デスクトップ", "表", "ソ能", "Zoë😀"}) {
        // A program that searched such a name for a backslash byte by byte would cut it inside its
        // last character and look in the wrong folder. The name with the emoji fails differently:
        // turned into code page 932 it would lose characters.
        SCOPED_TRACE(name);
        const TempDir dir;
        // The awkward name is put in the middle of the path and a second one behind it, so both a
        // folder on the way and the last folder are tested.
        const fs::path folder = dir.path() / path_of(name) / path_of("デスクトップ");
        // Makes the folder for the user's copy as well, but leaves it empty until the end of the
        // loop body.
        fs::create_directories(folder / "twnalo");
        const fs::path copy = folder / kNalo.filename();
        fs::copy_file(kNalo, copy);
        fs::copy_file(kFixtures / "sample.csv", folder / "Nalo_ja.csv");
        fs::copy_file(kFixtures / "year_end.csv", folder / path_of("祝日.csv"));
        // The path as UTF-8, the form in which arguments go in and names have to come back out.
        const std::string named = Utf8Path(folder / path_of("祝日.csv"));

        EXPECT_EQ(run(copy, {"2003"}).out, kSample2003) << "the file beside it";
        // 大晦日 is in year_end.csv only, so the answer proves that the added file was opened, and
        // not just that the run succeeded. The folder's name is part of the --also argument here.
        const Outcome also = run(copy, {"--also", named, "--date", "2003-12-31"});
        EXPECT_EQ(also.out, "大晦日\n") << "--also";
        EXPECT_EQ(also.err, "");
        // This time the program runs from its usual place, which leaves the argument as the only
        // path with an awkward name.
        EXPECT_EQ(run(kNalo, {"--file", named, "--date", "2003-12-31"}).out, "大晦日\n") << "--file";
        const Outcome check = run(kNalo, {"check", "--file", named});
        EXPECT_TRUE(check.out.starts_with(named + ": ")) << "named as given: " << check.out;

        // The user's own copy, in a user folder below such a name.
        const std::string own = Utf8Path(folder / "twnalo" / "Nalo_ja.csv");
        // Done last: once this file is there it would outrank the one beside the program when the
        // config home points here.
        fs::copy_file(kFixtures / "year_end.csv", path_of(own));
        // The config home is the same folder that holds the program. sample.csv beside it has no
        // rule for 31 December, so this answer can come from the user's copy alone.
        EXPECT_EQ(run(copy, {"--date", "2003-12-31"}, "C", false, Utf8Path(folder)).out, "大晦日\n")
            << "the user's own copy";
    }
}

TEST(Nalo, AlsoAddsTheHolidaysOfAnotherFileToEveryCommand)
{
    const std::string sample = fixture("sample.csv");
    const std::string year_end = fixture("year_end.csv");
    const std::string bad = fixture("bad_lines.csv");
    // The same lines in another file: a file given twice is read once.
    const TempDir dir;
    // Under a second name the malformed lines count as another file: its messages appear in full
    // after those of the first, each with its own path.
    const std::string other = (dir.path() / "other.csv").string();
    fs::copy_file(bad, other);
    // A copy, since the same path given again would be read once. The case with two added files
    // lists these rows a second time.
    const std::string sample_copy = (dir.path() / "sample_copy.csv").string();
    fs::copy_file(sample, sample_copy);
    // Rows come in the order of the rules and not of the calendar: the December days stand before
    // 2 and 3 January, because the fixture has them so. Sorting a year's listing would break this
    // and the README-like order of main file first, then added files.
    const std::string year_end_2003 =
        "2003/12/29(Mon)\t年末年始休業\n2003/12/30(Tue)\t年末年始休業\n2003/12/31(Wed)\t大晦日\n"
        "2003/01/02(Thu)\t年末年始休業\n2003/01/03(Fri)\t年末年始休業\n";
    // The files are listed one after the other, not merged by date. A path given twice is read
    // once with a note, and the status stays 0. Errors keep their file's name, and one added file
    // that cannot be opened stops the run before a row of the good main file is written. The
    // working-day command goes over 200 years here and still gives each message once. For why, the
    // next holiday after 2003-12-28 comes from the added file, though it was asked of both.
    expect_outcomes({
        {"a year: the main file's rows, then the added file's", {"--file", sample, "--also", year_end, "2003"}, 0,
         kSample2003 + year_end_2003, ""},
        {"each added file in turn", {"--file", sample, "--also", year_end, "--also", sample_copy, "2003"}, 0,
         kSample2003 + year_end_2003 + kSample2003, ""},
        {"a day of the added file", {"--file", sample, "--also", year_end, "--date", "2003-12-31"}, 0, "大晦日\n",
         ""},
        {"csv", {"--file", sample, "--also", year_end, "--format", "csv", "--date", "2003-01-01", "--date",
                 "2003-01-02"},
         0, "date,name\r\n2003-01-01,元日\r\n2003-01-02,年末年始休業\r\n", ""},
        {"each message names its file",
         {"--file", bad, "--also", other, "--from", "2003", "--to", "2003"}, 2,
         "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n",
         kBadLine3 + kBadLine5 + bad_line(other, 3) + bad_line(other, 5)},
        {"the main file again is read once", {"--file", sample, "--also", sample, "2003"}, 0, kSample2003,
         "nalo: " + sample + " is read already; its holidays are listed once\n"},
        {"an added file twice is read once", {"--file", sample, "--also", year_end, "--also", year_end, "2003"}, 0,
         kSample2003 + year_end_2003, "nalo: " + year_end + " is read already; its holidays are listed once\n"},
        {"a day that does not exist in an added file", {"--file", sample, "--also", fixture("no_such_day.csv"),
                                                        "2003"},
         2, kSample2003 + "2003/01/01(Wed)\t元日\n", no_such_day(2003)},
        {"an added file that cannot be opened: nothing is listed", {"--file", sample, "--also",
                                                                   fixture("absent.csv"), "2003"},
         2, "", kMissing},
        {"why: each holiday from its own file, and the next from any",
         {"--file", sample, "--also", year_end, "why", "2003-12-31", "2003-01-01", "2003-12-28"}, 1,
         "2003-12-31 大晦日\n  year_end.csv:4: 大晦日,12,d31,1900,,New Year's Eve\n  31 December, every year from 1900\n"
         "2003-01-01 元日\n  sample.csv:2: 元日,1,d1,1948,\n  1 January, every year from 1948\n"
         "2003-12-28: no holiday\n  next: 2003-12-29 年末年始休業\n",
         ""},
        {"working days: each message once, not once a year, and no count after them",
         {"--file", bad, "--also", other, "workdays", "--from", "1900-01-01", "--to", "2099-12-31"}, 2, "",
         kBadLine3 + kBadLine5 + bad_line(other, 3) + bad_line(other, 5)},
    });
}

// A holiday given twice on one day, by the main file and an added one, is two
// events with two UIDs: the second counted on, in each year of a range, and
// on again for a day that a query asks for once more after another year's.
TEST(Nalo, IcsCountsTheRowsOfADayForTheirUids)
{
    const TempDir dir;
    // The main file has A on 1 January and B on the 2nd; the added file has both on the 1st. Only
    // A thus falls twice on one day by the rules themselves.
    const std::string main_file = (dir.path() / "main.csv").string();
    const std::string added = (dir.path() / "added.csv").string();
    twnalo::testing_support::WriteFileBytes(main_file, "A,1,d1,2003,\nB,1,d2,2003,\n");
    twnalo::testing_support::WriteFileBytes(added, "A,1,d1,2003,\nB,1,d1,2003,\n");
    // The UID of the occurrence-th row of a name ("A" or "B") on a day.
    const auto uid = [](const std::string& day, char name, int occurrence) {
        return "UID:" + day + (name == 'A' ? "-af63fc4c860222ec" : "-af63ff4c86022805") +
               (occurrence > 1 ? "-" + std::to_string(occurrence) : "") + "@twnalo.invalid\r\n";
    };
    // Only the UID lines are expected, in their order; the rest of the events is covered by
    // FormatsOfTheSampleFile.
    struct UidCase {
        const char* what;
        std::vector<std::string> args;
        std::string uids;
    };
    // In the query 2003-01-01 is asked first and third. The first answer takes A, A-2 and B; the
    // year 2004 between starts from 1 again; the third answer goes on with A-3, A-4 and B-2.
    // Forgetting the counts at the change of year would give the last three UIDs twice in one
    // file, and a calendar would take them for the same events.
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
        // The files and the format are common to both cases, which add the range or the days.
        std::vector<std::string> args = {"--file", main_file, "--also", added, "--format", "ics"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, 0);
        // lines_starting keeps the CR before each line feed, which is why uid() ends its lines in
        // CR LF.
        EXPECT_EQ(lines_starting(o.out, "UID:"), c.uids);
        EXPECT_EQ(o.err, "");
    }
}

// The CSV files that break naive readers: each the input's exact bytes and
// the exact bytes nalo annotate writes (the shipped file, 2026-05-06 a
// 振替休日 and 2026-05-07 a working day; CP932 "振替休日" is 90 55 91 D6 8B 78 93 FA).
TEST(Nalo, AnnotateKeepsEveryByteOfTheInput)
{
    // Hides the Case above: the input's bytes are part of a row here, and standard error is only
    // shown on failure, not compared.
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // The new fields go in front of each row's own line end, so CR LF, LF and a missing last one
    // all stay. By default they are the holiday's name and 0 or 1 for a working day: ',,1' is a
    // working day without a name. A row too short for the date column gets its fields empty and
    // makes the status 1, and it is not padded to the header's width. The names are written in the
    // encoding found in the input, or the file would end up with two.
    const Case cases[] = {
        {"a quoted line break", "d,memo\n2026-05-06,\"a\nb\"\n", {}, 0,
         "d,memo,\xE7\xA5\x9D\xE6\x97\xA5,\xE5\x96\xB6\xE6\xA5\xAD\xE6\x97\xA5\n2026-05-06,\"a\nb\",\xE6\x8C\xAF\xE6\x9B\xBF\xE4\xBC\x91\xE6\x97\xA5,0\n"},
        {"a doubled quote inside quotes", "2026-05-07,\"say \"\"hi\"\"\"\r\n", {}, 0,
         "2026-05-07,\"say \"\"hi\"\"\",,1\r\n"},
        {"a quoted date field", "\"2026-05-07\",x\n", {}, 0, "\"2026-05-07\",x,,1\n"},
        {"a byte-order mark", "\xEF\xBB\xBF" "2026-05-07,x\n", {"--lang", "en"}, 0,
         "\xEF\xBB\xBF" "2026-05-07,x,,1\n"},
        {"CR LF mixed with LF", "2026-05-07\r\n2026/5/7\n20260507\r\n", {}, 0,
         "2026-05-07,,1\r\n2026/5/7,,1\n20260507,,1\r\n"},
        {"no line end after the last row", "2026-05-07,x", {}, 0, "2026-05-07,x,,1"},
        {"an empty line stays empty", "2026-05-07\n\n2026-05-07\n", {}, 0, "2026-05-07,,1\n\n2026-05-07,,1\n"},
        {"a row shorter than the header", "a,d\nx\n", {"--column", "d", "--lang", "en"}, 1,
         "a,d,holiday,workday\nx,,\n"},
        {"code page 932 in other columns: the names in code page 932", "2026-05-06,\x93\xFA\x96\x7B\n", {}, 0,
         "2026-05-06,\x93\xFA\x96\x7B,\x90\x55\x91\xD6\x8B\x78\x93\xFA,0\n"},
        {"a date that cannot be read keeps its fields", "2026-02-30,x\n2100-01-01,y\n", {"--no-header"}, 1,
         "2026-02-30,x,,\n2100-01-01,y,,\n"},
        {"the rolled days", "2026-05-31\n", {"--add", "next-workday,previous-workday,rolled", "--roll",
                                              "modified-following"},
         0, "2026-05-31,2026-06-01,2026-05-29,2026-05-29\n"},
        {"every added column named", "d\n2026-05-31\n", {"--add", "holiday,workday,next-workday,previous-workday,rolled"},
         0, "d,祝日,営業日,翌営業日,前営業日,調整日\n2026-05-31,,0,2026-06-01,2026-05-29,2026-06-01\n"},
        {"every added column named in English", "d\n2026-05-31\n",
         {"--add", "holiday,workday,next-workday,previous-workday,rolled", "--lang", "en"}, 0,
         "d,holiday,workday,next-workday,previous-workday,rolled\n2026-05-31,,0,2026-06-01,2026-05-29,2026-06-01\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so no input can be left over from the case before.
        const TempDir dir;
        const fs::path input = dir.path() / "in.csv";
        // Binary mode, or Windows would turn each LF into CR LF and the bytes would no longer be
        // those of the table. The stream is a temporary and closes at the end of the statement, so
        // the file is complete before nalo starts.
        std::ofstream(input, std::ios::binary) << c.input;
        std::vector<std::string> args = {"--file", kShipped.string(), "annotate", input.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, c.out);
    }
}

// What annotate cannot answer it says, row by row (exit 1) or for the
// whole input (exit 2, nothing written): never a guessed or empty answer
// with exit 0.
TEST(Nalo, AnnotateSaysWhatItCannotAnswer)
{
    // 2026-05-06 is a 振替休日; an added file puts a 休日 of its own on it.
    const std::string furikae = "\xE6\x8C\xAF\xE6\x9B\xBF\xE4\xBC\x91\xE6\x97\xA5";
    // also stands last and has a default, so only the rows that need rules of their own give it.
    // Its bytes are always written to a file, but the file is read only where a row names it with
    // --also.
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out, err;  // err: {in} stands for the input's path, {also} for the added file's
        std::string also = "";  // the added rule file's bytes (UTF-8)
    };
    // A first field that looks like a date makes a row: '2026/13/1' is reported as no such day,
    // where 'date' is taken for a header with a note. Status 1 marks rows that could not be
    // answered and are written with empty fields; 2 means nothing was written. With Thursday as
    // the weekend 2099-12-31 has no covered working day after it, while Wednesday the 30th is a
    // working day and so its own next one. Two holidays on a day share one field, quoted for the
    // comma.
    const Case cases[] = {
        {"a first row whose date cannot be read is a row, not a header", "2026/13/1,x\n2026-05-07,y\n",
         {"--lang", "en"}, 1, "2026/13/1,x,,\n2026-05-07,y,,1\n", "{in}:1: no such day: '2026/13/1'\n"},
        {"a day that does not exist, a day outside the years, no date", "20260230\n1899-12-31\n2026-5-7\n",
         {"--no-header", "--add", "workday"}, 1, "20260230,\n1899-12-31,\n2026-5-7,\n",
         "{in}:1: no such day: '20260230'\n{in}:2: no date from 1900 to 2099: '1899-12-31'\n{in}:3: no date from "
         "1900 to 2099: '2026-5-7'\n"},
        {"a field quoted in a message is cut between characters", "2026年5月6日（水）,x\n", {"--no-header"}, 1,
         "2026年5月6日（水）,x,,\n", "{in}:1: no date from 1900 to 2099: '2026年5月6日...'\n"},
        {"a name where the date would stand makes a header, and nalo says so", "date,n\n2026-05-07,1\n",
         {"--lang", "en"}, 0, "date,n,holiday,workday\n2026-05-07,1,,1\n",
         "{in}:1: taken as the header, as column 1 holds a name, not a date: 'date' (--no-header reads it as a "
         "row)\n"},
        {"--header says it: no word", "date,n\n2026-05-07,1\n", {"--lang", "en", "--header"}, 0,
         "date,n,holiday,workday\n2026-05-07,1,,1\n", ""},
        {"a quote never closed", "2026-05-07,x\n2026-05-08,\"abc\n2026-05-11,y\n", {"--no-header"}, 2, "",
         "{in}:2: a quote opened on this line is never closed\n"},
        {"CR line ends, as the classic Mac's Excel writes them", "2026-05-06,a\r2026-05-07,b\r\r2026/5/7",
         {"--no-header"}, 0, "2026-05-06,a," + furikae + ",0\r2026-05-07,b,,1\r\r2026/5/7,,1", ""},
        {"a lone CR inside a row of LF ends a line too", "2026-05-07,a\r2026-05-07\n", {"--no-header"}, 0,
         "2026-05-07,a,,1\r2026-05-07,,1\n", ""},
        {"the next working day after the covered days", "2099-12-31,x\n2099-12-30,y\n",
         {"--add", "next-workday", "--weekend", "thu"}, 1, "2099-12-31,x,\n2099-12-30,y,2099-12-30\n",
         "{in}:1: the next-workday of 2099-12-31 lies outside 1900 to 2099\n"},
        {"... and with --strict nothing", "2099-12-31,x\n", {"--add", "next-workday", "--weekend", "thu", "--strict"},
         2, "", "{in}:1: the next-workday of 2099-12-31 lies outside 1900 to 2099\n"},
        {"a column named twice in the header", "d,d\n2026-05-07,x\n", {"--column", "d"}, 2, "",
         "nalo: the header of {in} names column 'd' twice, as columns 1 and 2: give --column its number; see nalo "
         "--help\n"},
        {"a 休日 of an added file beside a 振替休日: both names, whole", "2026-05-06\n",
         {"--no-header", "--also", "{also}"}, 0, "2026-05-06,\"" + furikae + ", \xE4\xBC\x91\xE6\x97\xA5\",0\n", "",
         "\xE4\xBC\x91\xE6\x97\xA5,5,d6,2026,2026\n"},
        {"a name that the input's code page 932 cannot hold", "2026-05-07,\x93\xFA\n", {"--also", "{also}"}, 2, "",
         "nalo: line 2 of {also}: the name '\xE7\xA5\x9D" "A\xF0\x9F\x8E\x89' holds a character that code page 932, "
         "the input's encoding, lacks\n",
         "# a name with an emoji\n\xE7\xA5\x9D" "A\xF0\x9F\x8E\x89,5,d7,2026,2026\n"},
        {"a rule file's error: nothing written", "2026-05-07\n", {"--no-header", "--file", "{bad}"}, 2, "",
         "nalo: day 29 of February does not exist in 2026 (line 1 of {bad})\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        // All three files are made for each case, whether it uses them or not, so that the
        // placeholders can be replaced without a condition.
        const fs::path input = dir.path() / "in.csv", also = dir.path() / "also.csv", bad = dir.path() / "bad.csv";
        std::ofstream(input, std::ios::binary) << c.input;
        std::ofstream(also, std::ios::binary) << c.also;
        // 2026 is a common year, so this one rule fails whenever that year is listed.
        std::ofstream(bad, std::ios::binary) << "X,2,d29,2026,2026\n";
        // Puts real paths in place of the placeholders. The tables are built before the folder
        // exists, so they cannot hold the paths themselves. Both the arguments and the expected
        // messages go through it, which makes the two agree.
        const auto put = [&](std::string text) {
            for (const auto& [from, to] : {std::pair<std::string, fs::path>{"{in}", input}, {"{also}", also},
                                           {"{bad}", bad}}) {
                // Searches from the start again after each replacement, until none is left. This
                // ends because the paths put in do not contain the placeholder.
                for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
                    text.replace(at, from.size(), Utf8Path(to));
                }
            }
            return text;
        };
        std::vector<std::string> args = {"annotate", Utf8Path(input)};
        for (const std::string& arg : c.args) {
            args.push_back(put(arg));
        }
        // A row that brings its own --file keeps it; the others get the shipped rules. Adding them
        // without this check would give the option twice in the case of the bad rule file.
        if (std::find(args.begin(), args.end(), "--file") == args.end()) {
            args.insert(args.begin(), {"--file", kShipped.string()});
        }
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        // The expected text is completed in the same way as the arguments, so it holds this run's
        // temporary paths.
        EXPECT_EQ(o.err, put(c.err));
    }
}

// An input in no one encoding is refused before a byte is written, named
// by the line that shows it and what it seems to be: as a file or through
// a pipe alike, --output left as it was.
TEST(Nalo, AnnotateRefusesAnInputInNoOneEncoding)
{
    // The length has to be given: built from the literal alone, the string would end at its first
    // NUL. The literals are split before each digit since \\0 followed by an octal digit is read
    // as one longer escape, and '\\02' would be a single byte.
    const std::string utf16_bom = "\xFF\xFE" + std::string("d\0a\0t\0e\0\n\0" "2\0" "0\0" "2\0" "6\0", 18);
    // Without the mark each byte of this text is valid UTF-8 and the NULs are all that gives it
    // away, so a check of UTF-8 alone would let it through.
    const std::string utf16_le = std::string("d\0a\0t\0e\0\n\0" "2\0" "0\0" "2\0" "6\0-\0" "0\0" "5\0", 22);
    // Two outcomes only: status 2 with the message in err, or 0 with none. The output itself is
    // not compared for the second kind.
    struct Case {
        const char* what;
        std::string input;
        int status;
        std::string err;  // {in} stands for the input's name
    };
    const Case cases[] = {
        {"UTF-8 with a stray Latin-1 byte", "date,name\n2026-05-06,ノート\n2026-05-07,caf\xe9\n", 2,
         "{in}:3: the file seems to be UTF-8, but this line is not, nor is the file code page 932 (Shift_JIS): save "
         "it in one encoding\n"},
        {"a UTF-8 line added to a Shift JIS file, CR LF",
         "date,name\r\n2026-05-06,\x83\x6D\x81\x5B\x83\x67\r\n2026-05-07,ノー\r\n", 2,
         "{in}:3: the file seems to be code page 932 (Shift_JIS), but this line is not, nor is the file UTF-8: save it "
         "in one encoding\n"},
        {"UTF-16 with its byte-order mark", utf16_bom, 2,
         "{in}:1: the file seems to be UTF-16, which annotate does not read: save it as UTF-8 or as Shift_JIS (code "
         "page 932)\n"},
        {"UTF-16 without one, all ASCII: valid UTF-8 but for its NULs", utf16_le, 2,
         "{in}:1: the file seems to be UTF-16, which annotate does not read: save it as UTF-8 or as Shift_JIS (code "
         "page 932)\n"},
        {"neither from the same line, as Latin-1 is", "date,name\r\n2026-05-07,caf\xe9\r\n", 2,
         "{in}:2: from this line on the file is neither UTF-8 nor code page 932 (Shift_JIS): save it in one of "
         "them\n"},
        {"lines ended by CR alone are counted as the rows are", "2026-05-06,a\r2026-05-07,b\r\r2026-05-08,caf\xe9\r",
         2,
         "{in}:4: from this line on the file is neither UTF-8 nor code page 932 (Shift_JIS): save it in one of "
         "them\n"},
        {"a stray NUL in a UTF-8 file is no UTF-16: copied as it is", std::string("2026-05-07,a\0b\n", 15), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path input = dir.write("in.csv", c.input);
        // Bytes that no run would write, so an output file that was opened and emptied before the
        // refusal shows at once.
        const fs::path output = dir.write("out.csv", "old\n");
        // A pipe cannot be read twice, while the check of the whole input has to come before the
        // first byte of output. Running both ways proves that nalo manages that for standard input
        // too.
        for (const bool piped : {false, true}) {
            SCOPED_TRACE(piped ? "through a pipe" : "as a file");
            // The name is both the argument and what the message calls the input, so for a pipe
            // the expected text begins with a dash.
            const std::string name = piped ? "-" : Utf8Path(input);
            // RunProcess is called directly, as run() has no way to hand over standard input. The
            // variables are therefore set here once more; without them the tester's own locale
            // could change the language of the messages.
            const Outcome o = twnalo::testing_support::RunProcess(
                kNalo, {"--file", kShipped.string(), "annotate", name, "--no-header", "--add", "workday"},
                {{"LC_ALL", "C"}, {"XDG_CONFIG_HOME", kNoConfigHome}, {"APPDATA", kNoConfigHome}}, false,
                piped ? &c.input : nullptr);
            EXPECT_EQ(o.status, c.status);
            std::string err = c.err;
            // The placeholder has four characters, the 4 of the next line. It is replaced by the
            // name of this round, so c.err itself must stay as it is for the second one.
            for (std::size_t at; (at = err.find("{in}")) != std::string::npos;) {
                err.replace(at, 4, name);
            }
            EXPECT_EQ(o.err, err);
            if (c.status == 2) {
                EXPECT_EQ(o.out, "") << "a byte was written";
            }
            // Always from the file, whichever way the loop is on: this run is about what happens
            // to the output, not about the input.
            const Outcome to_file = run(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output",
                                                Utf8Path(output), "--no-header"});
            // The one case that succeeds does replace the file, so the old bytes are expected for
            // the refusals alone.
            if (c.status == 2) {
                EXPECT_EQ(ReadFileBytes(output), "old\n");
            }
        }
    }
}

// Standard input of any size and encoding, through a pipe or named as a
// path, is annotated as the same bytes given as a file; its copy lies in
// the user's folder for temporary files.
TEST(Nalo, AnnotateReadsStandardInputAsAFile)
{
    const TempDir dir;
    // A Shift JIS CSV as Excel saves it, larger than the reader's 1 MiB
    // pieces: 60,000 rows of "2026/5/N,"ノート, A4 i"".
    std::string sjis = "\x93\xFA\x95\x74,\x95\x69\x96\xBC\r\n";
    // i % 31 + 1 runs through the days of May, all of which exist, so no row is refused and the
    // status can be 0. A row has at least 25 bytes, and 60,000 of them make 1.5 million, more than
    // the 1,048,576 of a piece. The number i makes rows distinct: lost or repeated ones would
    // change the output. The comma inside the quotes keeps a break between pieces from being
    // harmless.
    for (int i = 0; i < 60000; ++i) {
        sjis += "2026/5/" + std::to_string(i % 31 + 1) + ",\"\x83\x6D\x81\x5B\x83\x67, A4 " + std::to_string(i) +
                "\"\r\n";
    }
    const fs::path file = dir.path() / "sj.csv";
    std::ofstream(file, std::ios::binary) << sjis;
    const std::vector<std::pair<std::string, std::string>> env = {
        {"LC_ALL", "C"}, {"XDG_CONFIG_HOME", kNoConfigHome}, {"APPDATA", kNoConfigHome}};
    // input is null for a file given by path; otherwise it points to the bytes fed to standard
    // input. --header is fixed, because a guessed header would put a note on standard error, which
    // the piped runs expect empty.
    const auto annotate = [&](const std::vector<std::string>& input_args, const std::string* input,
                              const std::vector<std::pair<std::string, std::string>>& more_env = {}) {
        std::vector<std::string> args = {"--file", kShipped.string(), "annotate", "--header"};
        args.insert(args.end(), input_args.begin(), input_args.end());
        auto all_env = env;
        all_env.insert(all_env.end(), more_env.begin(), more_env.end());
        return twnalo::testing_support::RunProcess(kNalo, args, all_env, false, input);
    };
    const Outcome by_path = annotate({Utf8Path(file)}, nullptr);
    // ASSERT: each later check compares with this output, and a failed run would make them all
    // meaningless.
    ASSERT_EQ(by_path.status, 0) << by_path.err;
    // Proves that the reference itself is right. Otherwise two runs wrong in the same way would
    // agree. Row i = 5 has day 5 % 31 + 1 = 6, which is the 振替休日 of May 2026.
    EXPECT_NE(by_path.out.find("\r\n2026/5/6,\"\x83\x6D\x81\x5B\x83\x67, A4 5\",\x90\x55\x91\xD6\x8B\x78\x93\xFA,0\r\n"),
              std::string::npos);
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    // The two ways to ask for standard input: no path at all, and a dash.
    const Case cases[] = {{"standard input", {}}, {"-", {"-"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome piped = annotate(c.args, &sjis);
        EXPECT_EQ(piped.status, 0);
        EXPECT_EQ(piped.err, "");
        // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both outputs on
        // failure, more than a megabyte each.
        EXPECT_TRUE(piped.out == by_path.out) << "the piped output differs";
    }
#ifndef _WIN32
    // Here the path names the pipe itself. For a rule file a pipe is refused, but annotate has to
    // take this one as it takes the dash.
    const Outcome dev_stdin = annotate({"/dev/stdin"}, &sjis);
    EXPECT_EQ(dev_stdin.status, 0) << dev_stdin.err;
    EXPECT_TRUE(dev_stdin.out == by_path.out) << "/dev/stdin's output differs";
    // Points the folder for temporary files at one that does not exist. The copy cannot be made,
    // so the run has to stop before any output and say where it tried.
    const Outcome no_tmp = annotate({}, &sjis, {{"TMPDIR", "/nonexistent/tmp"}});
    EXPECT_EQ(no_tmp.status, 2);
    EXPECT_EQ(no_tmp.out, "");
    EXPECT_EQ(no_tmp.err, "nalo: cannot make a temporary copy of standard input in /nonexistent/tmp\n");
#endif
}

// A file that does not open says why, for the input and the output alike.
TEST(Nalo, AnnotateSaysWhyAFileDoesNotOpen)
{
    const TempDir dir;
    // A good input of one row, so that the cases on the output can fail for the output's sake
    // only.
    const std::string input = Utf8Path(dir.write("in.csv", "2026-05-07\n"));
    const std::string folder = Utf8Path(dir.path());
    const std::string read_only = Utf8Path(dir.write("read_only.csv", "old\n"));
    // Takes the write permission from the file but not from its folder. On POSIX systems the
    // folder's permission is enough to put a new file in this one's place, so a program that
    // replaces its output has to look at the file's own mode to respect it.
    fs::permissions(read_only, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string missing = Utf8Path(dir.path() / "absent.csv");
    const std::string in_missing_folder = Utf8Path(dir.path() / "absent" / "out.csv");
    // Input and output have their own words, 'cannot open' and 'cannot write', but share the
    // reasons behind the colon. A missing folder for the output is told apart from a missing file,
    // since the output need not exist beforehand.
    const Case cases[] = {
        {"no such input", {"annotate", missing}, 2, "", "nalo: cannot open " + missing + ": there is no such file\n"},
        {"a folder for the input", {"annotate", folder}, 2, "",
         "nalo: cannot open " + folder + ": it is a folder, not a file\n"},
        {"a folder for the output", {"annotate", input, "--output", folder}, 2, "",
         "nalo: cannot write " + folder + ": it is a folder, not a file\n"},
        {"an output in no folder", {"annotate", input, "--output", in_missing_folder}, 2, "",
         "nalo: cannot write " + in_missing_folder + ": there is no such folder\n"},
        {"a read-only output", {"annotate", input, "--output", read_only}, 2, "",
         "nalo: cannot write " + read_only + ": the file may not be written (read-only, or not yours)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table gives only what follows the rule file, so expect_outcomes, which adds nothing
        // to the arguments, does not fit.
        std::vector<std::string> args = {"--file", kShipped.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
    // The refusal has to come without a change: the old bytes are still there.
    EXPECT_EQ(ReadFileBytes(read_only), "old\n");
#ifndef _WIN32
    // Past the file-size limit the write fails: an error, not a killed run
    // with its temporary left.
    std::string rows;
    // Each row of 11 bytes grows by ',,1' to 14, so the output would have 56,000 bytes. ulimit -f
    // counts in blocks of 512 or 1024 bytes depending on the shell, and 8 of them are 8192 bytes
    // at most, well below that.
    for (int i = 0; i < 4000; ++i) {
        rows += "2026-05-07\n";
    }
    const std::string big = Utf8Path(dir.write("big.csv", rows));
    const std::string output = Utf8Path(dir.write("out.csv", "old\n"));
    // exec replaces the shell by nalo, so the signal and the status seen are nalo's own and not
    // the shell's report of them. By default a write beyond the limit kills a process with
    // SIGXFSZ; only where that signal is ignored or handled does the write return an error that
    // can be reported.
    const Outcome limited = run("/bin/sh", {"-c", "ulimit -f 8 && exec \"$0\" --file \"$1\" annotate \"$2\" --output \"$3\"",
                                            kNalo.string(), kShipped.string(), big, output});
    // Zero means that no signal ended the run. The status alone would not show the reason as
    // clearly.
    EXPECT_EQ(limited.signal, 0);
    EXPECT_EQ(limited.status, 2);
    EXPECT_EQ(limited.err, "nalo: cannot write " + output + ": the file is too large\n");
    EXPECT_EQ(ReadFileBytes(output), "old\n");
    // The four are in.csv, read_only.csv, big.csv and out.csv. A fifth would be a half-written
    // temporary left by the failed run.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4)
        << "a temporary is left beside out.csv";
#endif
}

// --output is replaced whole on success, its mode kept, and left as it was
// by every run that fails; "-" is standard output.
TEST(Nalo, AnnotateOutputIsWholeOrUntouched)
{
    // Fills the output before each run and is the expected content after each failure, so an
    // untouched file can be told from an emptied or rewritten one.
    const std::string old_bytes = "old,rows\n";
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out, err;   // {in} stands for the input's path, {bad} for the bad rule file's
        std::string file;       // out.csv's bytes after the run
    };
    // A bad row alone does not stop the run: status 1, and the file is written with that row's
    // fields empty. With --strict the same row gives 2 and the old bytes stay. The open quote is
    // found only when the end of the input is reached, so nothing may be put in the output's place
    // before then.
    const Case cases[] = {
        {"written whole, a bad row reported", "2026-05-07\nnot a date\n", {}, 1, "",
         "{in}:2: no date from 1900 to 2099: 'not a date'\n", "2026-05-07,,1\nnot a date,,\n"},
        {"--strict and a bad row", "2026-05-07\nnot a date\n", {"--strict"}, 2, "",
         "{in}:2: no date from 1900 to 2099: 'not a date'\n", old_bytes},
        {"a rule file's error", "2026-05-07\n", {"--file", "{bad}"}, 2, "",
         "nalo: day 29 of February does not exist in 2026 (line 1 of {bad})\n", old_bytes},
        {"a quote never closed", "2026-05-07,\"x\n", {}, 2, "", "{in}:1: a quote opened on this line is never closed\n",
         old_bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path input = dir.path() / "in.csv", output = dir.path() / "out.csv", bad = dir.path() / "bad.csv";
        std::ofstream(input, std::ios::binary) << c.input;
        std::ofstream(output, std::ios::binary) << old_bytes;
        std::ofstream(bad, std::ios::binary) << "X,2,d29,2026,2026\n";
        // Sets a mode that a newly made file would usually not have. It is compared after the run,
        // as replacing the file by a new one loses the mode unless it is carried over.
        fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write);
        // The placeholders stand for paths in a folder made for this case, so they are filled in
        // here, in the arguments as well as in the expected message.
        const auto put = [&](std::string text) {
            for (const auto& [from, to] : {std::pair<std::string, fs::path>{"{in}", input}, {"{bad}", bad}}) {
                for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
                    text.replace(at, from.size(), Utf8Path(to));
                }
            }
            return text;
        };
        // --no-header keeps the first row a row, so no note about a guessed header joins the
        // expected messages.
        std::vector<std::string> args = {"annotate", Utf8Path(input), "--no-header", "--output", Utf8Path(output)};
        for (const std::string& arg : c.args) {
            args.push_back(put(arg));
        }
        if (std::find(args.begin(), args.end(), "--file") == args.end()) {
            args.insert(args.begin(), {"--file", kShipped.string()});
        }
        const Outcome o = run(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, put(c.err));
        // Compared after success and failure alike; only the table says whether these are the new
        // bytes or the old ones.
        EXPECT_EQ(ReadFileBytes(output), c.file);
#ifndef _WIN32
        EXPECT_EQ(fs::status(output).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
#endif
        // in.csv, out.csv and bad.csv. The check runs after successful cases too, where the
        // temporary must have become the output and not lie beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
            << "a temporary is left beside out.csv";
    }
    const TempDir dir;
    const fs::path input = dir.path() / "in.csv";
    std::ofstream(input, std::ios::binary) << "2026-05-07\n";
    // Looks beforehand, so that a file of that name which is already in the current folder does
    // not fail the test. Only a change from no to yes would mean that nalo took the dash for a
    // path.
    const bool dash_before = fs::exists("-");
    const Outcome dash = run(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output", "-"});
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, "2026-05-07,,1\n");
    EXPECT_EQ(fs::exists("-"), dash_before) << "a file named - in the current folder";
#ifndef _WIN32
    // A device is written into, never replaced: a null device of the test's
    // own, where it may make one (as root), so that a fault never costs the
    // machine its /dev/null.
    const fs::path null_device = dir.path() / "null";
    // Making a device needs rights that a plain user lacks. In that case mknod fails and this part
    // is passed over without a word, so a run without them proves nothing about devices.
    if (::mknod(null_device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        const Outcome device =
            run(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output", null_device.string()});
        EXPECT_EQ(device.status, 0) << device.err;
        // Still a device after the run: it was written into. A replacement as for plain files
        // would have left a regular file here.
        EXPECT_TRUE(fs::is_character_file(null_device));
    }
#endif
}

}  // namespace

// text with breaks' en dash, which code page 932 lacks, as the Japanese
// range "～" that nalo writes there.
std::string as_in_cp932(std::string text)
{
    // Both characters take three bytes in UTF-8, so the text keeps its length and the 3 below is
    // right for the dash. The search goes on from the place just replaced, where the new character
    // cannot match, so the loop moves forward and ends.
    for (std::size_t at = text.find("\u2013"); at != std::string::npos; at = text.find("\u2013", at)) {
        text.replace(at, 3, "\uFF5E");
    }
    return text;
}

// Every command that writes text writes it in --encoding: UTF-8 as it is,
// UTF-8 after one byte-order mark (over a range too), or code page 932,
// with the same exit status; "振替休日" in code page 932 is 90 55 91 D6 8B 78
// 93 FA.
#ifndef _WIN32
// Runs nalo with args and the standard descriptors of closed closed, the
// others to /dev/null; its exit status, or -1.
int run_with_closed(const std::vector<std::string>& args, const std::set<int>& closed)
{
    // argv[0] is by custom the program itself. The strings have to be complete before pointers
    // into them are taken below: adding one later could move them all.
    std::vector<std::string> strings = {kNalo.string()};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 0 to 2 are each either closed or tied to /dev/null, so the child never writes
    // into the test's own streams.
    for (int fd = 0; fd <= 2; ++fd) {
        if (closed.contains(fd)) {
            // In the child this number is then free, and POSIX gives the lowest free one to the
            // next file opened. That is the trap the test below is about.
            posix_spawn_file_actions_addclose(&actions, fd);
        } else {
            // Standard input is opened for reading and the two outputs for writing, as the child
            // would find them in ordinary use.
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        }
    }
    pid_t pid = 0;
    // Passes on the test's own environment, unlike run(). The callers therefore check only
    // statuses and bytes that do not hang on the locale, and name their rule file with --file.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // If the start failed there is no child to wait for, and the first condition keeps waitpid
    // from being called. A child ended by a signal gives -1 as well, since it has no exit status.
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A standard stream the caller closed is no free number for nalo's files:
// the notes for standard error never land in the output that took its
// number, and a closed standard output is an output that cannot be written.
TEST(Nalo, ClosedStandardStreamsTakeNoFile)
{
    const TempDir dir;
    const fs::path input = dir.path() / "in.csv", output = dir.path() / "out.csv";
    // The second row is no date, so the run has a message to write while out.csv is open. Without
    // it nothing could land in the wrong file.
    std::ofstream(input, std::ios::binary) << "2026-05-06,a\nnot a date,b\n";
    const std::vector<std::string> annotate = {"--file", kShipped.string(), "annotate", Utf8Path(input),
                                               "--no-header", "--output", Utf8Path(output)};
    // Standard error alone, then with standard output, then all three. With more of them closed
    // the output file can get any of the low numbers, the one for standard error included.
    for (const std::set<int>& closed : {std::set<int>{2}, {1, 2}, {0, 1, 2}}) {
        SCOPED_TRACE(closed.size());
        // The output of the round before would otherwise let a run that wrote nothing pass.
        fs::remove(output);
        // 1 for the unreadable row, though the note on it has nowhere to go: a message that cannot
        // be delivered is not a fault of the output.
        EXPECT_EQ(run_with_closed(annotate, closed), 1);
        // Exactly the two rows. A note that had gone to descriptor 2 after out.csv took that
        // number would stand among them.
        EXPECT_EQ(ReadFileBytes(output), "2026-05-06,a,振替休日,0\nnot a date,b,,\n");
    }
    // The rows themselves are lost here, so this has to be an error and not a silent success.
    EXPECT_EQ(run_with_closed({"--file", kShipped.string(), "2026"}, {1}), 2);
    // With nothing to report, a closed standard error makes no difference.
    EXPECT_EQ(run_with_closed({"--file", kShipped.string(), "--date", "2026-05-06"}, {2}), 0);
}
#endif

TEST(Nalo, EveryCommandWritesInTheEncodingAsked)
{
    // Written out as bytes, so that the last check of this test does not lean on the conversion
    // that makes the expected texts in the loop.
    const std::string furikae_cp932 = "\x90\x55\x91\xD6\x8B\x78\x93\xFA";
    const std::string shipped = kShipped.string();
    // One or more runs of each command, without --file and --encoding, which the loops add. Some
    // end with status 1, such as the query with a miss; the encoding must not change that.
    const std::vector<std::vector<std::string>> commands = {
        {"2026"},
        {"--format", "csv", "--from", "2025", "--to", "2026"},
        {"--format", "json", "2026"},
        {"--format", "ics", "2026"},
        {"--date", "2026-05-06", "--date", "2026-05-07"},
        {"why", "2026-09-22", "2026-05-06", "2026-05-07"},
        {"why", "--format", "json", "2026-05-06"},
        {"check"},
        {"compare", fixture("official_differences.csv")},
        {"workday", "2026-05-06"},
        {"workday", "2026-09-26"},
        {"workday", "2026-05-02", "+1"},
        {"workdays", "--from", "2026-04-01", "--to", "2026-05-31"},
        {"breaks", "2026"},
        {"breaks", "--format", "csv", "2026"},
    };
    for (const char* locale : {"C", "ja_JP.UTF-8"}) {
        // args is a copy, as the next line puts the rule file in front of it. A reference would
        // need the table to change.
        for (std::vector<std::string> args : commands) {
            args.insert(args.begin(), {"--file", shipped});
            // Run without --encoding, this is the reference for the three runs below. It also
            // shows that UTF-8 is what one gets by default here.
            const Outcome utf8 = run(kNalo, args, locale);
            SCOPED_TRACE(std::string(locale) + ": " + utf8.out.substr(0, 40));
            // An empty output with status 0 would match in each encoding and prove nothing, so
            // such a command does not belong in the table.
            ASSERT_FALSE(utf8.out.empty() && utf8.status == 0);
            struct Asked {
                const char* encoding;
                std::string out;
            };
            // The mark comes once in front of the whole output, and not at all when there is none.
            // For code page 932 the dash is swapped before the conversion, as the expected text
            // would otherwise hold a character without a form there.
            const Asked asked[] = {
                {"utf-8", utf8.out},
                {"utf-8-bom", utf8.out.empty() ? "" : "\xEF\xBB\xBF" + utf8.out},
                {"cp932", to_cp932(as_in_cp932(utf8.out))},
            };
            for (const Asked& a : asked) {
                SCOPED_TRACE(a.encoding);
                std::vector<std::string> with = args;
                // Put in front of all else, the option shows that it works before the command's
                // name as well.
                with.insert(with.begin(), {"--encoding", a.encoding});
                const Outcome o = run(kNalo, with, locale);
                EXPECT_EQ(o.status, utf8.status);
                EXPECT_EQ(o.out, a.out);
                // Only standard output follows --encoding. Messages have to be the same bytes
                // whatever was asked for.
                EXPECT_EQ(o.err, utf8.err);
            }
        }
    }
    const Outcome why = run(kNalo, {"--encoding", "cp932", "--file", shipped, "why", "2026-05-06"});
    // Compares with bytes written out by hand. In the loop both sides could share a fault of the
    // conversion table and still agree.
    EXPECT_NE(why.out.find(furikae_cp932), std::string::npos) << why.out;
}

// A name that code page 932 cannot hold stops the output at its row, with
// the rows before it written, and names the holiday and its rule line:
// never a '?' in its place.
TEST(Nalo, ANameThatTheEncodingCannotHoldIsAnError)
{
    TempDir dir;
    const std::string rules =
        dir.write("rules.csv", "元日,1,d1,2000,,New Year's Day\n会社😀の日,6,d1,2026,2026,Company Day\n"
                               "海の日,7,w3d2,2003,,Marine Day\n")
            .string();
    // The line number is that of the rule and not of the output row, as the rule is what a user
    // can change. The hint names the encoding that would do.
    const std::string error = "nalo: line 2 of " + rules +
                              ": the name '会社😀の日' holds a character that code page 932, the output's "
                              "encoding, lacks (--encoding utf-8 writes it)\n";
    // The row of 1 January is written before the stop, 海の日 behind it is not, and the range keeps
    // the rows of 2025. Only names that are printed count: in 2025 the rule does not hold, and
    // with --lang en its name is plain ASCII, so both runs succeed. For --date and why the failing
    // row is the first, which leaves their output empty.
    expect_outcomes({
        {"a listing stops at the row", {"--encoding", "cp932", "--file", rules, "2026"}, 2,
         to_cp932("2026/01/01(Thu)\t元日\n"), error},
        {"over a range, the years before it stand", {"--encoding", "cp932", "--file", rules, "--from", "2025",
         "--to", "2026", "--format", "csv"}, 2,
         to_cp932("date,name\r\n2025-01-01,元日\r\n2025-07-21,海の日\r\n2026-01-01,元日\r\n"), error},
        {"a year without it is written whole", {"--encoding", "cp932", "--file", rules, "2025"}, 0,
         to_cp932("2025/01/01(Wed)\t元日\n2025/07/21(Mon)\t海の日\n"), ""},
        {"its English name fits", {"--encoding", "cp932", "--lang", "en", "--file", rules, "--date", "2026-06-01"},
         0, "Company Day\n", ""},
        {"why quotes the rule line", {"--encoding", "cp932", "--file", rules, "why", "2026-06-01"}, 2, "", error},
        {"--date", {"--encoding", "cp932", "--file", rules, "--date", "2026-06-01"}, 2, "", error},
        {"UTF-8 holds it", {"--encoding", "utf-8", "--file", rules, "--date", "2026-06-01"}, 0, "会社😀の日\n", ""},
    });
}

// What differs between the systems is named as the system names it.
TEST(Nalo, HelpDescribesTheSystemItRunsOn)
{
#ifdef _WIN32
    // Fragments that only fit this system: its folder for the user's file, where the language
    // comes from, and an example a user can paste into the shell there.
    const std::vector<std::string> names = {"%APPDATA%\\twnalo\\Nalo_ja.csv", "the regional format of Windows",
                                            "the UI language of Windows", "console's code",
                                            "\n  nalo --date 2025-05-05 >nul\n  if errorlevel 2 (echo no answer)"};
    const std::vector<std::string> not_here = {"XDG_CONFIG_HOME", "LC_TIME", "LC_MESSAGES", "$?", "/dev/null"};
#else
    // The last entry spans a line break, so the example's layout over two lines is checked with
    // it.
    const std::vector<std::string> names = {"$XDG_CONFIG_HOME/twnalo/Nalo_ja.csv (~/.config/twnalo/)", "(LC_TIME)",
                                            "(LC_ALL, LC_MESSAGES, LANG)", "By default UTF-8.",
                                            "/dev/null; then echo holiday;\n  elif [ $? -eq 1 ]; then"};
    const std::vector<std::string> not_here = {"APPDATA", "Windows", "errorlevel"};
#endif
    const Outcome o = run(kNalo, {"--help"});
    EXPECT_EQ(o.status, 0);
    for (const std::string& name : names) {
        EXPECT_NE(o.out.find(name), std::string::npos) << name;
    }
    // The words of the other system must be absent, which catches a help that simply names both.
    for (const std::string& name : not_here) {
        EXPECT_EQ(o.out.find(name), std::string::npos) << name;
    }
}

// The help is nalo's own text: every encoding holds it whole, the example of
// breaks with the dash that breaks writes in it.
TEST(Nalo, HelpIsWholeInEveryEncoding)
{
    // A row as breaks writes it, with the dash that code page 932 lacks. It is the one place in
    // the help where the encodings are expected to differ in their characters.
    const std::string example = "2026-09-19 \u2013 2026-09-23  5日";
    const struct {
        const char* encoding;
        std::string example;
    } cases[] = {
        {"utf-8", example},
        {"utf-8-bom", example},
        {"cp932", to_cp932("2026-09-19 \uFF5E 2026-09-23  5日")},
    };
    const std::string whole = run(kNalo, {"--help"}).out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        const Outcome o = run(kNalo, {"--help", "--encoding", c.encoding});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_NE(o.out.find(c.example), std::string::npos);
        // The outputs differ in bytes, so they cannot be compared with one another directly. The
        // number of lines stays the same in each encoding, and a help cut short at a character it
        // could not write would have fewer.
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), std::count(whole.begin(), whole.end(), '\n'));
    }
}

namespace {

// The dates of the CSV rows of a listing ("date,name" and ISO dates).
std::vector<std::string> listed_dates(const std::string& csv)
{
    // Dates are kept in the order of the listing and as often as they occur; the caller makes a
    // set where it needs days.
    std::vector<std::string> dates;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // An ISO date has 10 characters, so the name and the CR at the end of the row fall away.
        dates.push_back(line.substr(0, 10));
    }
    return dates;
}

// The cell of date in a calendar page, from its "<td" to its "</td>"; empty
// when there is none.
std::string day_cell(const std::string& html, const std::string& date)
{
    // The attribute stands inside the opening tag, so the search lands in the middle of the cell's
    // tag and works outwards from there.
    const std::size_t at = html.find("data-date=\"" + date + "\"");
    if (at == std::string::npos) {
        return "";
    }
    // rfind goes back from the attribute to the tag it belongs to. The end is searched from the
    // attribute too, so a neighbouring cell cannot be taken. The closing tag is not part of the
    // result.
    const std::size_t begin = html.rfind("<td", at);
    return html.substr(begin, html.find("</td>", at) - begin);
}

// Checks the page against nalo's other commands instead of a stored page: the listing tells which
// cells must be red, and workdays how many days off there are. Layout can change without touching
// this test.
TEST(Nalo, CalendarPageOfAYear)
{
    const std::string shipped = kShipped.string();
    const std::string year_end = fixture("year_end.csv");
    // also holds the option and its path as two words, or nothing, so that it can be put into the
    // arguments as it is.
    struct Case {
        const char* what;
        std::vector<std::string> also;  // --also files
        std::string year;
        std::string title;  // the page's and the picture's, with the year's eras
    } cases[] = {
        {"2026", {}, "2026", "2026年（令和8年） 日本の祝日"},
        {"2019: the enthronement's days", {}, "2019", "2019年（平成31年・令和元年） 日本の祝日"},
        {"with the company's year end", {"--also", year_end}, "2025", "2025年（令和7年） 日本の祝日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rules = {"--file", shipped};
        rules.insert(rules.end(), c.also.begin(), c.also.end());
        // Puts the same rule files before each command, so the page, the listing and the count all
        // rest on the same holidays.
        const auto with = [&](std::vector<std::string> args) {
            args.insert(args.begin(), rules.begin(), rules.end());
            return run(kNalo, args);
        };
        const Outcome page = with({"calendar", c.year});
        EXPECT_EQ(page.status, 0);
        EXPECT_EQ(page.err, "");
        // rfind from position 0 can match at the start only, which makes this a test for the
        // beginning of the text. The same form is used for the cells and the picture below.
        EXPECT_EQ(page.out.rfind("<!DOCTYPE html>", 0), 0u);
        // html is the format when none is asked for, and the option may stand before the year.
        EXPECT_EQ(with({"calendar", "--format", "html", c.year}).out, page.out);
        // Every day of the listing is a holiday's red cell, and no other.
        const std::vector<std::string> dates = listed_dates(with({"--format", "csv", c.year}).out);
        // Without dates the loops below would pass on any page.
        ASSERT_FALSE(dates.empty());
        for (const std::string& date : dates) {
            EXPECT_EQ(day_cell(page.out, date).rfind("<td class=\"red holiday\"", 0), 0u) << date;
        }
        // Two holidays on one day give one cell, so the days have to be counted once each before
        // they are compared with the cells.
        std::set<std::string> holidays(dates.begin(), dates.end());
        std::size_t red_holiday_cells = 0;
        // at is moved on by one after each match, or the search would find the same place for
        // ever.
        for (std::size_t at = 0; (at = page.out.find("\"red holiday\"", at)) != std::string::npos; ++at) {
            ++red_holiday_cells;
        }
        // The loop above found each holiday's cell; equal numbers rule out a red holiday cell on
        // any other day.
        EXPECT_EQ(red_holiday_cells, holidays.size());
        // The year's days off are the days workdays does not count.
        const int year = std::stoi(c.year);
        // The comparison in brackets adds 1 in a leap year. All three years of the table are
        // common ones, so it is 0 for them.
        const int days = 365 + (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
        const Outcome workdays = with({"workdays", "--from", c.year + "-01-01", "--to", c.year + "-12-31"});
        // workdays counts weekends as days off too, and so does the page. For 2025 with the
        // company's year end this is 365 - 241 = 124.
        const int days_off = days - std::stoi(workdays.out);
        EXPECT_NE(page.out.find("<p>年間の休日 " + std::to_string(days_off) + "日"), std::string::npos);
        EXPECT_NE(page.out.find("<title>" + c.title + "</title>"), std::string::npos);
        EXPECT_NE(page.out.find("<h1>" + c.title + "</h1>"), std::string::npos);

        const Outcome svg = with({"calendar", c.year, "--format", "svg"});
        EXPECT_EQ(svg.status, 0);
        EXPECT_EQ(svg.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
        for (const std::string& date : dates) {
            // The picture marks a holiday by its colour in front of an id made from the date, so
            // colour and day are checked together.
            EXPECT_NE(svg.out.find("fill=\"#d40000\" id=\"d" + date + "\""), std::string::npos) << date;
        }
        EXPECT_NE(svg.out.find(">年間の休日 " + std::to_string(days_off) + "日"), std::string::npos);
        EXPECT_NE(svg.out.find("<title>" + c.title + "</title>"), std::string::npos);
        // The title stands twice, once as the document's title and once drawn as text; this is the
        // drawn one.
        EXPECT_NE(svg.out.find(">" + c.title + "</text>"), std::string::npos);
    }
}

// calendar draws one whole covered year or nothing. Options that have no meaning for it are
// refused and not ignored, so a user does not take the page for something it is not.
TEST(Nalo, CalendarSaysWhatItCannotDraw)
{
    const std::string shipped = kShipped.string();
    const std::string feb29 = fixture("company_day_feb29.csv");
    // --output is refused for a listing before any file is made. The case for --help takes its
    // text from a run of plain --help, done while this table is built. Of the faults in a rule
    // file all messages come out, but no page: a drawn calendar has no place to show that a
    // holiday is missing.
    expect_outcomes({
        {"no year", {"calendar"}, 2, "", usage_error("calendar needs a year")},
        {"before the covered years", {"calendar", "1899"}, 2, "",
         usage_error("calendar covers the years 1900 to 2099, not 1899")},
        {"after them", {"calendar", "2100"}, 2, "", usage_error("calendar covers the years 1900 to 2099, not 2100")},
        {"two years", {"calendar", "2026", "2027"}, 2, "", usage_error("one year only, but also '2027'")},
        {"not a year", {"calendar", "next"}, 2, "", usage_error("not a year: 'next'")},
        {"a format of rows", {"calendar", "2026", "--format", "csv"}, 2, "",
         usage_error("calendar writes html or svg")},
        {"a page format for a listing", {"--format", "svg", "2026"}, 2, "",
         usage_error("--format html and svg go with calendar only")},
        {"a page format for breaks", {"breaks", "--format", "html", "2026"}, 2, "",
         usage_error("--format html and svg go with calendar only")},
        {"--output of a listing", {"--output", "x.html", "2026"}, 2, "",
         usage_error("--output goes with annotate and calendar only")},
        {"a range", {"calendar", "--from", "2025", "--to", "2026"}, 2, "", usage_error("calendar takes no --from")},
        {"--lang", {"calendar", "2026", "--lang", "en"}, 2, "", usage_error("calendar takes no --lang")},
        {"--encoding", {"calendar", "2026", "--encoding", "cp932"}, 2, "",
         usage_error("calendar writes UTF-8, as its page says it is; --encoding is for the other commands")},
        {"--help with no year runs", {"calendar", "--help"}, 0, run(kNalo, {"--help"}).out, ""},
        // Every message as the listing gives it, and no page that lacks a holiday.
        {"malformed lines", {"--file", kBadLines, "calendar", "2003"}, 2, "", kBadLine3 + kBadLine5},
        {"a day that does not exist", {"--file", feb29, "calendar", "2026"}, 2, "", no_feb29(2026)},
        {"a file that cannot be read", {"--file", fixture("absent.csv"), "calendar", "2026"}, 2, "", kMissing},
    });
    // The same file that stops 2026 has no fault in a leap year, so the page is drawn.
    const Outcome leap = run(kNalo, {"--file", feb29, "calendar", "2024"});
    EXPECT_EQ(leap.status, 0);
    // day_cell leaves out the closing tag, which is why the text ends with the day's number. The
    // whole cell is compared, so nothing else may be in it.
    EXPECT_EQ(day_cell(leap.out, "2024-02-29"), "<td class=\"red holiday\" data-date=\"2024-02-29\">29");
    // The holiday stands in the list by its name and a short date as well as in its cell.
    EXPECT_NE(leap.out.find("<li><span class=\"red\">2/29</span>会社記念日</li>"), std::string::npos);
}

// --output as annotate's: replaced whole, or left as it was; "-" is
// standard output.
TEST(Nalo, CalendarOutputIsWholeOrUntouched)
{
    const std::string shipped = kShipped.string();
    // The page on standard output serves as the expected bytes for the file and for the dash
    // below.
    const Outcome page = run(kNalo, {"--file", shipped, "calendar", "2026"});
    const TempDir dir;
    const fs::path output = dir.path() / "calendar.html";
    // The file exists with other bytes, so the next run has to replace it and not only create it.
    std::ofstream(output, std::ios::binary) << "old page";
    const Outcome written = run(kNalo, {"--file", shipped, "calendar", "2026", "--output", Utf8Path(output)});
    EXPECT_EQ(written.status, 0) << written.err;
    // With --output the page goes to one place only.
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadFileBytes(output), page.out);

    // Put back, since the run before replaced it: the failing run needs old bytes that can be
    // recognised.
    std::ofstream(output, std::ios::binary) << "old page";
    const Outcome failed = run(kNalo, {"--file", fixture("company_day_feb29.csv"), "calendar", "2026", "--output",
                                       Utf8Path(output)});
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(ReadFileBytes(output), "old page");
    // calendar.html alone. The count comes after a run that worked and one that failed, so it
    // covers the temporary of both.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary is left beside calendar.html";

    const fs::path nowhere = dir.path() / "missing" / "calendar.svg";
    const Outcome cannot = run(kNalo, {"--file", shipped, "calendar", "2026", "--format", "svg", "--output",
                                       Utf8Path(nowhere)});
    EXPECT_EQ(cannot.status, 2);
    EXPECT_EQ(cannot.err, "nalo: cannot write " + Utf8Path(nowhere) + ": there is no such folder\n");
    // The missing folder is not made on the user's behalf: neither it nor the picture is there
    // afterwards.
    EXPECT_FALSE(fs::exists(nowhere));

    const Outcome dash = run(kNalo, {"--file", shipped, "calendar", "2026", "--output", "-"});
    EXPECT_EQ(dash.status, 0);
    // Byte for byte what the run without --output gave.
    EXPECT_EQ(dash.out, page.out);
}

}  // namespace
