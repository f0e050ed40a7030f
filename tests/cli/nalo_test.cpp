// Runs the built nalo as a process and checks its exit status and output.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kNalo = NALO_PATH;
const fs::path kFixtures = NALO_FIXTURES;

// A folder of its own for one test, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "nalo_test.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs program with args under the locale, standard output and error to
// files (or both to one file when merged), and waits for it.
Outcome run(const fs::path& program, const std::vector<std::string>& args, const char* locale = "C",
            bool merged = false)
{
    const TempDir dir;
    const std::string out_path = (dir.path() / "out").string();
    const std::string err_path = merged ? out_path : (dir.path() / "err").string();

    std::vector<std::string> env_strings = {std::string("LC_ALL=") + locale};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string_view(*e).starts_with("LC_ALL=") == false) {
            env_strings.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (std::string& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv_strings = {program.string()};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argv_strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (merged) {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome o;
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << rc;
        return o;
    }
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
        o.status = WEXITSTATUS(wstatus);
    }
    o.out = read_file(out_path);
    if (!merged) {
        o.err = read_file(err_path);
    }
    return o;
}

std::string fixture(const char* name)
{
    return (kFixtures / name).string();
}

const std::string kSample2003 =
    "2003/01/01(Wed)\t元日\n"
    "2003/01/13(Mon)\t成人の日\n"
    "2003/03/21(Fri)\t春分の日\n"
    "2003/07/21(Mon)\t海の日\n";
const std::string kBadLine3 = "祝日定義ファイル 3 行の祝日定義に誤りがありました。\n";
const std::string kBadLine5 = "祝日定義ファイル 5 行の祝日定義に誤りがありました。\n";
const std::string kMissing = "祝日定義ファイルが存在しません。\n";
const std::string kUsage = "Usage: nalo [--file PATH] [YEAR]  (nalo --help tells more)\n";

TEST(Nalo, ExitStatusAndOutput)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    const Case cases[] = {
        {"version", {"--version"}, 0, "Tarnwick/Holiday Ver.1.0\n", ""},
        {"a file and a year", {"--file", fixture("sample.csv"), "2003"}, 0, kSample2003, ""},
        {"a year outside 1900 to 2099 is listed as it is", {"--file=" + fixture("sample.csv"), "2100"}, 0,
         "2100/01/01(Fri)\t元日\n2100/01/11(Mon)\t成人の日\n2100/03/21(Sun)\t春分の日\n2100/07/19(Mon)\t海の日\n",
         ""},
        {"a year in which no rule holds", {"--file", fixture("sample.csv"), "1900"}, 0, "", ""},
        {"bad lines: every message, and the listing goes on",
         {"--file", fixture("bad_lines.csv"), "2003"}, 1,
         "2003/01/01(Wed)\t元日\n2003/07/21(Mon)\t海の日\n", kBadLine3 + kBadLine5},
        {"a day that does not exist ends the listing with the error report",
         {"--file", fixture("no_such_day.csv"), "2003"}, 1, "2003/01/01(Wed)\t元日\n",
         "日付に変換できない値が渡されました.\n"},
        {"a file that cannot be opened", {"--file", fixture("absent.csv"), "2003"}, 1, "", kMissing},
        {"a folder is no file", {"--file", kFixtures.string(), "2003"}, 1, "", kMissing},
        {"not a year", {"abc"}, 2, "", "nalo: not a year: 'abc'\n" + kUsage},
        {"a year beyond 16 bits", {"40000"}, 2, "", "nalo: year out of range (-32768 to 32767): '40000'\n" + kUsage},
        {"--file without a path", {"--file"}, 2, "", "nalo: --file needs a path\n" + kUsage},
        {"unknown option", {"--from", "2003"}, 2, "", "nalo: unknown option '--from'\n" + kUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(kNalo, c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

TEST(Nalo, HelpExplainsEveryOption)
{
    const Outcome o = run(kNalo, {"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    for (const char* option : {"YEAR", "--file PATH", "--help", "--version", "Exit status"}) {
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
    }
}

TEST(Nalo, RowsStandBeforeTheMessagesThatFollowThem)
{
    const Outcome o = run(kNalo, {"--file", fixture("bad_lines.csv"), "2003"}, "C", true);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "2003/01/01(Wed)\t元日\n" + kBadLine3 + "2003/07/21(Mon)\t海の日\n" + kBadLine5);
}

TEST(Nalo, WeekdayInTheUsersLocale)
{
    const Outcome o = run(kNalo, {"--file", fixture("sample.csv"), "2003"}, "ja_JP.UTF-8");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("2003/07/21(月)\t海の日\n"), std::string::npos)
        << o.out << "is the ja_JP.UTF-8 locale generated? (scripts/setup.sh)";
}

TEST(Nalo, ReadsTheRuleFileBesideItselfForThisYearByDefault)
{
    const TempDir dir;
    const fs::path copy = dir.path() / "nalo";
    fs::copy_file(kNalo, copy);

    const Outcome missing = run(copy, {"2003"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, kMissing);

    fs::copy_file(kFixtures / "sample.csv", dir.path() / "Nalo_ja.csv");
    const Outcome listed = run(copy, {"2003"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, kSample2003);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(::localtime_r(&now, &local), nullptr);
    const Outcome this_year = run(copy, {});
    EXPECT_EQ(this_year.status, 0);
    EXPECT_TRUE(this_year.out.starts_with(std::to_string(local.tm_year + 1900) + "/01/01(")) << this_year.out;
}

}  // namespace
