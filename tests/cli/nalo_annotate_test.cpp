// nalo annotate, as a process: every byte of the input kept, what it cannot
// answer said, and its output whole or untouched.

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::TempDir;
using twnalo::testing_support::Utf8Path;

// The files that an annotate case's arguments and messages name by a
// stand-in ("{in}", "{bad}"), each with its path in UTF-8.
using StandIns = std::vector<std::pair<std::string, std::string>>;

std::string filled(std::string text, const StandIns& files)
{
    for (const auto& [from, to] : files) {
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// head (annotate, its input, ...) and then args, their stand-ins filled;
// the shipped rules first unless args name others.
std::vector<std::string> annotate_args(std::vector<std::string> head, const std::vector<std::string>& args,
                                       const StandIns& files)
{
    for (const std::string& arg : args) {
        head.push_back(filled(arg, files));
    }
    // Looks through the arguments after filling, so a case with "--file" and "{bad}" runs on the
    // bad rules and is not given the shipped file as well.
    if (std::find(head.begin(), head.end(), "--file") == head.end()) {
        head.insert(head.begin(), {"--file", kShipped.string()});
    }
    return head;
}

// The CSV files that break naive readers: each the input's exact bytes and
// the exact bytes nalo annotate writes (the shipped file, 2026-05-06 a
// 振替休日 and 2026-05-07 a working day; CP932 "振替休日" is 90 55 91 D6 8B 78 93 FA).
TEST(NaloAnnotate, KeepsEveryByteOfTheInput)
{
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // By default two fields are added, the holiday's name and 1 or 0 for a working day, so
    // 2026-05-07 gets ",,1". Headings are Japanese unless --lang en is given. The short row "x"
    // gets just its added fields, "x,,", and is not first padded to the header's two columns.
    // 2026-05-31 is a Sunday: the next working day is 06-01, the previous one 05-29. The
    // modified-following roll turns back to 05-29 because 06-01 lies in another month, while
    // rolled without --roll gives 06-01.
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
        const TempDir dir;
        const fs::path input = dir.path() / "in.csv";
        // Binary mode keeps "\n" from turning into "\r\n" on Windows, and the unnamed stream
        // closes at the end of the statement, so the bytes are written out before nalo starts.
        std::ofstream(input, std::ios::binary) << c.input;
        std::vector<std::string> args = {"--file", kShipped.string(), "annotate", input.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCommand(kNalo, args);
        // The error text is not compared here, just shown when the status is wrong.
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, c.out);
    }
}

// What annotate cannot answer it says, row by row (exit 1) or for the
// whole input (exit 2, nothing written): never a guessed or empty answer
// with exit 0.
TEST(NaloAnnotate, SaysWhatItCannotAnswer)
{
    // 2026-05-06 is a 振替休日; an added file puts a 休日 of its own on it.
    const std::string furikae = "\xE6\x8C\xAF\xE6\x9B\xBF\xE4\xBC\x91\xE6\x97\xA5";
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out, err;  // err: {in} stands for the input's path, {also} for the added file's
        std::string also = "";  // the added rule file's bytes (UTF-8)
    };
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
        const fs::path input = dir.path() / "in.csv", also = dir.path() / "also.csv", bad = dir.path() / "bad.csv";
        std::ofstream(input, std::ios::binary) << c.input;
        // Both rule files are written for each case, though only the cases that name {also} or
        // {bad} hand them to nalo.
        std::ofstream(also, std::ios::binary) << c.also;
        // A rule for day 29 of February in 2026, a year in which that month has 28 days.
        std::ofstream(bad, std::ios::binary) << "X,2,d29,2026,2026\n";
        const StandIns files = {{"{in}", Utf8Path(input)}, {"{also}", Utf8Path(also)}, {"{bad}", Utf8Path(bad)}};
        const Outcome o = RunCommand(kNalo, annotate_args({"annotate", Utf8Path(input)}, c.args, files));
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        // Filled from the same pairs as the arguments, so the message must name the path just as
        // it was passed.
        EXPECT_EQ(o.err, filled(c.err, files));
    }
}

// An input in no one encoding is refused before a byte is written, named
// by the line that shows it and what it seems to be: as a file or through
// a pipe alike, --output left as it was.
TEST(NaloAnnotate, RefusesAnInputInNoOneEncoding)
{
    // The lengths are given because the bytes hold NULs, and the pieces are split because "\0"
    // next to a digit would read as one octal escape. The mark's two bytes and the 18 after it
    // make ten UTF-16 units.
    const std::string utf16_bom = "\xFF\xFE" + std::string("d\0a\0t\0e\0\n\0" "2\0" "0\0" "2\0" "6\0", 18);
    const std::string utf16_le = std::string("d\0a\0t\0e\0\n\0" "2\0" "0\0" "2\0" "6\0-\0" "0\0" "5\0", 22);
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
        const fs::path output = dir.write("out.csv", "old\n");
        // Piped or by path, the same bytes must give the same status and message; only the name in
        // front differs, "-" for the pipe.
        for (const bool piped : {false, true}) {
            SCOPED_TRACE(piped ? "through a pipe" : "as a file");
            const std::string name = piped ? "-" : Utf8Path(input);
            const Outcome o = RunCommand(kNalo, {"--file", kShipped.string(), "annotate", name, "--no-header", "--add", "workday"},
                                  {.input = piped ? &c.input : nullptr});
            EXPECT_EQ(o.status, c.status);
            EXPECT_EQ(o.err, filled(c.err, {{"{in}", name}}));
            // One case is accepted, with status 0, and has no refusal to check.
            if (c.status == 2) {
                EXPECT_EQ(o.out, "") << "a byte was written";
            }
            // A refused input must not touch the output, so the bytes written before the loop are
            // still there, in the second round too.
            const Outcome to_file = RunCommand(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output",
                                                Utf8Path(output), "--no-header"});
            if (c.status == 2) {
                EXPECT_EQ(ReadFileBytes(output), "old\n");
            }
        }
    }
}

// Standard input of any size and encoding, through a pipe or named as a
// path, is annotated as the same bytes given as a file; its copy lies in
// the user's folder for temporary files.
TEST(NaloAnnotate, ReadsStandardInputAsAFile)
{
    const TempDir dir;
    // A Shift JIS CSV as Excel saves it, larger than the reader's 1 MiB
    // pieces: 60,000 rows of "2026/5/N,"ノート, A4 i"".
    std::string sjis = "\x93\xFA\x95\x74,\x95\x69\x96\xBC\r\n";
    // The day runs from 1 to 31, and May has them all. A row has at least 25 bytes, so 60,000 rows
    // make 1,500,000 or more, past the 1,048,576 of one piece.
    for (int i = 0; i < 60000; ++i) {
        sjis += "2026/5/" + std::to_string(i % 31 + 1) + ",\"\x83\x6D\x81\x5B\x83\x67, A4 " + std::to_string(i) +
                "\"\r\n";
    }
    const fs::path file = dir.path() / "sj.csv";
    std::ofstream(file, std::ios::binary) << sjis;
    // Runs nalo on input_args, where an empty list means standard input, with input fed to it when
    // not null and more_env handed on for its environment.
    const auto annotate = [&](const std::vector<std::string>& input_args, const std::string* input,
                              const std::vector<std::pair<std::string, std::string>>& more_env = {}) {
        std::vector<std::string> args = {"--file", kShipped.string(), "annotate", "--header"};
        args.insert(args.end(), input_args.begin(), input_args.end());
        return RunCommand(kNalo, args, {.input = input, .env = more_env});
    };
    const Outcome by_path = annotate({Utf8Path(file)}, nullptr);
    // Stops the test on failure, since this output is what the other runs are measured against.
    ASSERT_EQ(by_path.status, 0) << by_path.err;
    // The row for i = 5 has the day 5 % 31 + 1 = 6, a holiday. The line break on either side shows
    // that the whole row was matched, with its inner comma still inside the quotes.
    EXPECT_NE(by_path.out.find("\r\n2026/5/6,\"\x83\x6D\x81\x5B\x83\x67, A4 5\",\x90\x55\x91\xD6\x8B\x78\x93\xFA,0\r\n"),
              std::string::npos);
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {{"standard input", {}}, {"-", {"-"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome piped = annotate(c.args, &sjis);
        EXPECT_EQ(piped.status, 0);
        EXPECT_EQ(piped.err, "");
        // Compared through EXPECT_TRUE so that a difference does not print two texts of more than
        // a megabyte each.
        EXPECT_TRUE(piped.out == by_path.out) << "the piped output differs";
    }
#ifndef _WIN32
    const Outcome dev_stdin = annotate({"/dev/stdin"}, &sjis);
    EXPECT_EQ(dev_stdin.status, 0) << dev_stdin.err;
    EXPECT_TRUE(dev_stdin.out == by_path.out) << "/dev/stdin's output differs";
    // A TMPDIR that does not exist makes the copy fail, which shows where it is made: the run ends
    // with 2 and no output.
    const Outcome no_tmp = annotate({}, &sjis, {{"TMPDIR", "/nonexistent/tmp"}});
    EXPECT_EQ(no_tmp.status, 2);
    EXPECT_EQ(no_tmp.out, "");
    EXPECT_EQ(no_tmp.err, "nalo: cannot make a temporary copy of standard input in /nonexistent/tmp\n");
#endif
}

// A file that does not open says why, for the input and the output alike.
TEST(NaloAnnotate, SaysWhyAFileDoesNotOpen)
{
    const TempDir dir;
    const std::string input = Utf8Path(dir.write("in.csv", "2026-05-07\n"));
    const std::string folder = Utf8Path(dir.path());
    const std::string read_only = Utf8Path(dir.write("read_only.csv", "old\n"));
    // Takes the write bits from owner, group and others and leaves the rest, so the test can still
    // read the file back below.
    fs::permissions(read_only, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string missing = Utf8Path(dir.path() / "absent.csv");
    // Here the folder itself is absent, which has a message of its own, unlike a file that is
    // absent from an existing folder.
    const std::string in_missing_folder = Utf8Path(dir.path() / "absent" / "out.csv");
    const RunCase cases[] = {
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
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--file", kShipped.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunCommand(kNalo, args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
    EXPECT_EQ(ReadFileBytes(read_only), "old\n");
#ifndef _WIN32
    // Past the file-size limit the write fails: an error, not a killed run
    // with its temporary left.
    std::string rows;
    // 4,000 rows of 11 bytes grow by ",,1" to 14 each, which makes 56,000 bytes of output, well
    // over 8 blocks whether the shell counts 512 or 1024 bytes to a block.
    for (int i = 0; i < 4000; ++i) {
        rows += "2026-05-07\n";
    }
    const std::string big = Utf8Path(dir.write("big.csv", rows));
    const std::string output = Utf8Path(dir.write("out.csv", "old\n"));
    // The shell passes the words after the script as $0 to $3, so no path has to be quoted into
    // the script's text. With exec nalo takes the shell's place, so the limit holds for it and its
    // own signal and status come back.
    const Outcome limited = RunCommand("/bin/sh", {"-c", "ulimit -f 8 && exec \"$0\" --file \"$1\" annotate \"$2\" --output \"$3\"",
                                            kNalo.string(), kShipped.string(), big, output});
    // Going over the limit raises SIGXFSZ, which ends a process by default; 0 means that no signal
    // ended nalo.
    EXPECT_EQ(limited.signal, 0);
    EXPECT_EQ(limited.status, 2);
    EXPECT_EQ(limited.err, "nalo: cannot write " + output + ": the file is too large\n");
    EXPECT_EQ(ReadFileBytes(output), "old\n");
    // The four are in.csv, read_only.csv, big.csv and out.csv.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4)
        << "a temporary is left beside out.csv";
#endif
}

// --output is replaced whole on success, its mode kept, and left as it was
// by every run that fails; "-" is standard output.
TEST(NaloAnnotate, OutputIsWholeOrUntouched)
{
    const std::string old_bytes = "old,rows\n";
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> args;
        int status;
        std::string out, err;   // {in} stands for the input's path, {bad} for the bad rule file's
        std::string file;       // out.csv's bytes after the run
    };
    // Each case states what out.csv holds afterwards. An unreadable date alone ends with 1 and
    // still replaces the file, with that row's added fields left empty; with --strict the same
    // input ends with 2 and the old bytes stay.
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
        // Read and write for the owner only, unlike the mode a new file usually gets, so a
        // replacement that lost the old mode would show below.
        fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write);
        const StandIns files = {{"{in}", Utf8Path(input)}, {"{bad}", Utf8Path(bad)}};
        const Outcome o = RunCommand(
            kNalo, annotate_args({"annotate", Utf8Path(input), "--no-header", "--output", Utf8Path(output)}, c.args,
                                 files));
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, filled(c.err, files));
        EXPECT_EQ(ReadFileBytes(output), c.file);
#ifndef _WIN32
        EXPECT_EQ(fs::status(output).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
#endif
        // The input, the output and bad.csv make three, and this holds for failed runs as well as
        // for successful ones.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
            << "a temporary is left beside out.csv";
    }
    const TempDir dir;
    const fs::path input = dir.path() / "in.csv";
    std::ofstream(input, std::ios::binary) << "2026-05-07\n";
    // Noted beforehand, since the folder the tests run in may already hold a file of that name.
    const bool dash_before = fs::exists("-");
    const Outcome dash = RunCommand(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output", "-"});
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, "2026-05-07,,1\n");
    EXPECT_EQ(fs::exists("-"), dash_before) << "a file named - in the current folder";
#ifndef _WIN32
    // A device is written into, never replaced: a null device of the test's
    // own, where it may make one (as root), so that a fault never costs the
    // machine its /dev/null.
    const fs::path null_device = dir.path() / "null";
    // Where the device cannot be made, which takes privileges, this part is passed over without
    // failing.
    if (::mknod(null_device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        const Outcome device =
            RunCommand(kNalo, {"--file", kShipped.string(), "annotate", Utf8Path(input), "--output", null_device.string()});
        EXPECT_EQ(device.status, 0) << device.err;
        // Had nalo renamed a finished temporary onto the path, a regular file would stand here
        // now.
        EXPECT_TRUE(fs::is_character_file(null_device));
    }
#endif
}

}  // namespace
