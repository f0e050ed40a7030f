// The files nalo reads, as a process: the rule file beside it or the user's
// own copy, in folders of any name, --also, what is no rule file, and the
// standard streams a caller closed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli/nalo_run.h"
#include "support/temp_dir.h"

namespace {

using namespace twnalo::nalo_test;
using twnalo::testing_support::PathFromUtf8;
using twnalo::testing_support::ReadFileBytes;
using twnalo::testing_support::TempDir;
using twnalo::testing_support::Utf8Path;

#ifndef _WIN32
// Not on Windows, which keeps named pipes out of the file system that
// --file names.
TEST(NaloFiles, RefusesANamedPipeBeforeReadingIt)
{
    const TempDir dir;
    const fs::path fifo = dir.path() / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer never comes: reading the pipe would block for ever.
    const Outcome pipe = RunCommand(kNalo, {"--file", fifo.string(), "2026"});
    EXPECT_EQ(pipe.status, 2);
    EXPECT_EQ(pipe.err, CannotRead(fifo.string(), "it is no regular file (a pipe, a device or a socket)"));
}
#endif

TEST(NaloFiles, RefusesAnOversizedFileBeforeReadingIt)
{
    const TempDir dir;
    // Sparse: past the bound by a byte, and not one byte of it written.
    const fs::path huge = dir.write("huge.csv", "");
    fs::resize_file(huge, (std::uintmax_t{24} << 10) + 1);
    const Outcome large = RunCommand(kNalo, {"--file", huge.string(), "2026"});
    EXPECT_EQ(large.status, 2);
    EXPECT_EQ(large.err, CannotRead(huge.string(), "it is larger than the limit of 24576 bytes"));
    EXPECT_EQ(large.out, "");
}

// A copy of nalo in a folder of its own, where the rule file beside it is
// what each test puts there (or leaves out).
class NaloFileBeside : public ::testing::Test {
protected:
    NaloFileBeside() { fs::copy_file(kNalo, copy_); }

    void put_sample() const { fs::copy_file(kFixtures / "sample.csv", beside_); }
    // The sample with a covers line, as the shipped file has one.
    void put_sample_covering_1900_to_2099() const
    {
        put_sample();
        std::ofstream(beside_, std::ios::binary | std::ios::app) << "# covers: 1900-2099\n";
    }
    Outcome run(const std::vector<std::string>& args, const RunOptions& options = {}) const
    {
        return RunCommand(copy_, args, options);
    }

    const TempDir dir_;
    const fs::path copy_ = dir_.path() / kNalo.filename();
    const std::string beside_ = (dir_.path() / "Nalo_ja.csv").string();
    const fs::path config_ = dir_.path() / "config";
};

// The notes of a listing beyond and before the years that the rules of
// shown cover.
std::string beyond_covered(const std::string& shown)
{
    return "nalo: the rules of " + shown + " cover 1900 to 2099 (no substitute day, for one, after them): a "
           "listing after 2099 may lack holidays\n";
}

std::string before_covered(const std::string& shown)
{
    return "nalo: the rules of " + shown + " cover 1900 to 2099 (the holidays before them are not in it): a "
           "listing before 1900 may lack holidays\n";
}

TEST_F(NaloFileBeside, AMissingOneIsNamed)
{
    const Outcome missing = run({"2003"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, CannotRead(beside_, "there is no such file"));
}

TEST_F(NaloFileBeside, IsReadWhenNoFileIsNamed)
{
    put_sample();
    const Outcome listed = run({"2003"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, kSample2003);
    const Outcome range = run({"--from", "2003", "--to", "2003"});
    EXPECT_EQ(range.out, kSample2003);
    EXPECT_EQ(range.err, "");
    EXPECT_EQ(run({"--date", "2003-07-21"}).out, "海の日\n");
    EXPECT_EQ(run({"check"}).out, beside_ + ": 4 definition lines, 1900 to 2099: no problems\n");
}

TEST_F(NaloFileBeside, WithoutAYearThisYearIsListed)
{
    put_sample();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    ASSERT_EQ(::localtime_s(&local, &now), 0);
#else
    ASSERT_NE(::localtime_r(&now, &local), nullptr);
#endif
    const Outcome this_year = run({});
    EXPECT_EQ(this_year.status, 0);
    EXPECT_TRUE(this_year.out.starts_with(std::to_string(local.tm_year + 1900) + "/01/01(")) << this_year.out;
}

TEST_F(NaloFileBeside, WithoutACoversLineNothingIsSaidOfItsYears)
{
    put_sample();
    EXPECT_EQ(run({"--from", "2099", "--to", "2100"}).err, "");
}

// With a covers line, a listing beyond its years is what the rules give,
// said so, before and after alike.
TEST_F(NaloFileBeside, ListingsOutsideTheCoveredYearsSaySo)
{
    put_sample_covering_1900_to_2099();
    const std::string beyond = beyond_covered(beside_), before = before_covered(beside_);
    const Outcome after = run({"--from", "2099", "--to", "2100"});
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.err, beyond);
    EXPECT_EQ(run({"1899"}).err, before);
    EXPECT_EQ(run({"--from", "1899", "--to", "2100"}).err, before + beyond);
#ifndef _WIN32
    // In Japanese, the years before worded as before.
    EXPECT_EQ(run({"1899"}, {.locale = "ja_JP.UTF-8"}).err,
              "nalo: " + beside_ + " の規則は 1900 年から 2099 年のものです (それより前の祝日は含みません)。1900 "
              "年より前の一覧には祝日が欠けることがあります\n");
    EXPECT_EQ(run({"2100"}, {.locale = "ja_JP.UTF-8"}).err,
              "nalo: " + beside_ + " の規則は 1900 年から 2099 年のものです (その後の振替休日などはありません)。2099 "
              "年より後の一覧には祝日が欠けることがあります\n");
#endif
}

// So is every other answer for a day outside them, once a run, from
// whichever file says so.
TEST_F(NaloFileBeside, EveryAnswerOutsideTheCoveredYearsSaysSoOnce)
{
    put_sample_covering_1900_to_2099();
    const std::string beyond = beyond_covered(beside_), before = before_covered(beside_);
    const RunCase cases[] = {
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
        {"--file names the same file", {"--file", beside_, "--date", "2100-03-21"}, 0, "春分の日\n", beyond},
        {"--also names a file that says so", {"--file", Fixture("sample.csv"), "--also", beside_, "2100"}, 0,
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n"
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n",
         beyond},
        // The working days refuse such a day: their error says so already.
        {"workday", {"workday", "2100-01-04"}, 2, "",
         UsageError("2100-01-04 is after 2099-12-31, the last day the holiday file covers")},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

// A copy of the user's own, where it exists, is read instead; --file still
// names any other.
TEST_F(NaloFileBeside, TheUsersOwnCopyIsReadInstead)
{
    put_sample();
    fs::create_directories(config_ / "twnalo");
    const fs::path own = dir_.write("config/twnalo/Nalo_ja.csv", "Mine,6,d1,2025,\r\n").make_preferred();
    const Outcome with_copy = run({"2025"}, {.config_home = config_.string()});
    EXPECT_EQ(with_copy.status, 0);
    EXPECT_EQ(with_copy.out, "2025/06/01(Sun)\tMine\n");
    EXPECT_EQ(run({"check"}, {.config_home = config_.string()}).out,
              own.string() + ": 1 definition lines, 1900 to 2099: no problems\n")
        << "check names the file it read";
    EXPECT_EQ(run({"--file", beside_, "2003"}, {.config_home = config_.string()}).out, kSample2003);
}

TEST_F(NaloFileBeside, IsReadWithoutTheUsersOwnCopy)
{
    put_sample();
    EXPECT_EQ(run({"2003"}, {.config_home = config_.string()}).out, kSample2003);
}

// Only a regular file is the user's copy.
TEST_F(NaloFileBeside, AFolderOfTheUsersCopysNameIsPassedOver)
{
    put_sample();
    fs::create_directories(config_ / "twnalo" / "Nalo_ja.csv");
    const Outcome folder_of_the_name = run({"2003"}, {.config_home = config_.string()});
    EXPECT_EQ(folder_of_the_name.status, 0);
    EXPECT_EQ(folder_of_the_name.out, kSample2003);
    EXPECT_EQ(folder_of_the_name.err, "");
}

TEST(NaloFiles, FindsItsFilesInFoldersOfAnyName)
{
    // The code page 932 bytes of the first three end in 0x5C, the backslash;
    // code page 932 has no form for the characters of the last.
    for (const char* name : {"デスクトップ", "表", "ソ能", "Zoë😀"}) {
        SCOPED_TRACE(name);
        const TempDir dir;
        const fs::path folder = dir.path() / PathFromUtf8(name) / PathFromUtf8("デスクトップ");
        fs::create_directories(folder / "twnalo");
        const fs::path copy = folder / kNalo.filename();
        fs::copy_file(kNalo, copy);
        fs::copy_file(kFixtures / "sample.csv", folder / "Nalo_ja.csv");
        fs::copy_file(kFixtures / "year_end.csv", folder / PathFromUtf8("祝日.csv"));
        const std::string named = Utf8Path(folder / PathFromUtf8("祝日.csv"));

        EXPECT_EQ(RunCommand(copy, {"2003"}).out, kSample2003) << "the file beside it";
        const Outcome also = RunCommand(copy, {"--also", named, "--date", "2003-12-31"});
        EXPECT_EQ(also.out, "大晦日\n") << "--also";
        EXPECT_EQ(also.err, "");
        EXPECT_EQ(RunCommand(kNalo, {"--file", named, "--date", "2003-12-31"}).out, "大晦日\n") << "--file";
        const Outcome check = RunCommand(kNalo, {"check", "--file", named});
        EXPECT_TRUE(check.out.starts_with(named + ": ")) << "named as given: " << check.out;

        // The user's own copy, in a user folder below such a name.
        const std::string own = Utf8Path(folder / "twnalo" / "Nalo_ja.csv");
        fs::copy_file(kFixtures / "year_end.csv", PathFromUtf8(own));
        EXPECT_EQ(RunCommand(copy, {"--date", "2003-12-31"}, {.config_home = Utf8Path(folder)}).out, "大晦日\n")
            << "the user's own copy";
    }
}

TEST(NaloFiles, AlsoAddsTheHolidaysOfAnotherFileToEveryCommand)
{
    const std::string sample = Fixture("sample.csv");
    const std::string year_end = Fixture("year_end.csv");
    const std::string bad = Fixture("bad_lines.csv");
    // The same lines in another file: a file given twice is read once.
    const TempDir dir;
    const std::string other = (dir.path() / "other.csv").string();
    fs::copy_file(bad, other);
    const std::string sample_copy = (dir.path() / "sample_copy.csv").string();
    fs::copy_file(sample, sample_copy);
    const std::string year_end_2003 =
        "2003/12/29(Mon)\t年末年始休業\n2003/12/30(Tue)\t年末年始休業\n2003/12/31(Wed)\t大晦日\n"
        "2003/01/02(Thu)\t年末年始休業\n2003/01/03(Fri)\t年末年始休業\n";
    ExpectOutcomes({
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
         kBadLine3 + kBadLine5 + BadLine(other, 3) + BadLine(other, 5)},
        {"the main file again is read once", {"--file", sample, "--also", sample, "2003"}, 0, kSample2003,
         "nalo: " + sample + " is read already; its holidays are listed once\n"},
        {"an added file twice is read once", {"--file", sample, "--also", year_end, "--also", year_end, "2003"}, 0,
         kSample2003 + year_end_2003, "nalo: " + year_end + " is read already; its holidays are listed once\n"},
        {"a day that does not exist in an added file", {"--file", sample, "--also", Fixture("no_such_day.csv"),
                                                        "2003"},
         2, kSample2003 + "2003/01/01(Wed)\t元日\n", NoSuchDay(2003)},
        {"an added file that cannot be opened: nothing is listed", {"--file", sample, "--also",
                                                                   Fixture("absent.csv"), "2003"},
         2, "", kMissing},
        {"why: each holiday from its own file, and the next from any",
         {"--file", sample, "--also", year_end, "why", "2003-12-31", "2003-01-01", "2003-12-28"}, 1,
         "2003-12-31 大晦日\n  year_end.csv:4: 大晦日,12,d31,1900,,New Year's Eve\n  31 December, every year from 1900\n"
         "2003-01-01 元日\n  sample.csv:2: 元日,1,d1,1948,\n  1 January, every year from 1948\n"
         "2003-12-28: no holiday\n  next: 2003-12-29 年末年始休業\n",
         ""},
        {"working days: each message once, not once a year, and no count after them",
         {"--file", bad, "--also", other, "workdays", "--from", "1900-01-01", "--to", "2099-12-31"}, 2, "",
         kBadLine3 + kBadLine5 + BadLine(other, 3) + BadLine(other, 5)},
    });
}

#ifndef _WIN32
// Runs nalo with args and the standard descriptors of closed closed, the
// others to /dev/null; its exit status, or -1.
int run_with_closed(const std::vector<std::string>& args, const std::set<int>& closed)
{
    std::vector<std::string> strings = {kNalo.string()};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd) {
        if (closed.contains(fd)) {
            posix_spawn_file_actions_addclose(&actions, fd);
        } else {
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        }
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A standard stream the caller closed is no free number for nalo's files:
// the notes for standard error never land in the output that took its
// number, and a closed standard output is an output that cannot be written.
TEST(NaloFiles, ClosedStandardStreamsTakeNoFile)
{
    const TempDir dir;
    const fs::path input = dir.path() / "in.csv", output = dir.path() / "out.csv";
    std::ofstream(input, std::ios::binary) << "2026-05-06,a\nnot a date,b\n";
    const std::vector<std::string> annotate = {"--file", kShipped.string(), "annotate", Utf8Path(input),
                                               "--no-header", "--output", Utf8Path(output)};
    for (const std::set<int>& closed : {std::set<int>{2}, {1, 2}, {0, 1, 2}}) {
        SCOPED_TRACE(closed.size());
        fs::remove(output);
        EXPECT_EQ(run_with_closed(annotate, closed), 1);
        EXPECT_EQ(ReadFileBytes(output), "2026-05-06,a,振替休日,0\nnot a date,b,,\n");
    }
    EXPECT_EQ(run_with_closed({"--file", kShipped.string(), "2026"}, {1}), 2);
    EXPECT_EQ(run_with_closed({"--file", kShipped.string(), "--date", "2026-05-06"}, {2}), 0);
}
#endif

}  // namespace