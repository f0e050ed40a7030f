#pragma once
// What the tests of nalo as a process share: running the built nalo in an
// environment of its own, the fixtures, and the messages nalo writes about
// them.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/process.h"

namespace twnalo::nalo_test {

namespace fs = std::filesystem;

using Outcome = testing_support::ProcessOutcome;

inline const fs::path kNalo = NALO_PATH;
inline const fs::path kFixtures = NALO_FIXTURES;
inline const fs::path kShipped = fs::path(NALO_SOURCE_DIR) / "data" / "Nalo_ja.csv";

// A user folder that no test makes, so that no copy of the rules in the
// real user's folder is read; a test names another with config_home.
inline constexpr char kNoConfigHome[] = "/nonexistent/twnalo-test-config";

// A device, which --file must refuse: on Linux one that never ends.
#ifdef _WIN32
inline constexpr char kDevice[] = "NUL";
#else
inline constexpr char kDevice[] = "/dev/zero";
#endif

struct RunOptions {
    const char* locale = "C";
    bool merged = false;  // standard output and error to one file, err then empty
    std::string config_home = kNoConfigHome;
    const std::string* input = nullptr;  // standard input's bytes; empty without
    std::vector<std::pair<std::string, std::string>> env = {};  // more variables, set over the others
};

// Runs program with args, standard output and error to files, and waits
// for it; a program that does not start is a failure of the test.
Outcome RunCommand(const fs::path& program, const std::vector<std::string>& args, const RunOptions& options = {});

// The path of the fixture of that name.
inline std::string Fixture(const char* name)
{
    return (kFixtures / name).string();
}

// utf8 in code page 932, as a Japanese Windows' tools read it.
std::string ToCp932(const std::string& utf8);

// args with more after them.
inline std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more)
{
    args.insert(args.end(), more);
    return args;
}

// The lines of text that begin with prefix, in order.
std::string LinesStarting(const std::string& text, const std::string& prefix);

// One run of nalo and all it must give.
struct RunCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out, err;
};

// Runs nalo for each case under the C locale and checks all it gave.
void ExpectOutcomes(const std::vector<RunCase>& cases);

// The messages about a rule file, each naming it (as given) and its line.
std::string BadLine(const std::string& path, int line);
std::string CannotRead(const std::string& path, const std::string& reason);
// The pointer at nalo check of a file whose findings are cosmetic.
std::string ToMend(const std::string& path);
// The pointer of a file whose answers may be wrong.
std::string Doubtful(const std::string& path);
// 30 February, line 2 of no_such_day.csv, in year.
std::string NoSuchDay(int year);
// 29 February, line 3 of company_day_feb29.csv, in year.
std::string NoFeb29(int year);
std::string UsageError(const std::string& problem);

inline const std::string kSample2003 =
    "2003/01/01(Wed)\t元日\n"
    "2003/01/13(Mon)\t成人の日\n"
    "2003/03/21(Fri)\t春分の日\n"
    "2003/07/21(Mon)\t海の日\n";

inline const std::string kBadLines = Fixture("bad_lines.csv");
inline const std::string kBadLine3 = BadLine(kBadLines, 3);
inline const std::string kBadLine5 = BadLine(kBadLines, 5);
inline const std::string kMissing = CannotRead(Fixture("absent.csv"), "there is no such file");

}  // namespace twnalo::nalo_test
