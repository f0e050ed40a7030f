/*
 * Checks where the program finds its own executable, the user's configuration folder, the
 * temporary folder, the holiday file and the settings file on a POSIX system. Some functions take
 * what they need as arguments, while others read the environment and the executable path set by
 * SetAppExecutablePath. That path outlives a single test, so tests that set it end by passing
 * nullopt. The file cases build real folders under a TempDir, because the answer depends on what
 * exists there and on its write bits.
 */
#include "platform/places.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // Holds only while the test program is built under the name places_test.
    EXPECT_TRUE(path.ends_with("/places_test")) << path;
}

TEST(UserConfigFolder, FollowsTheXdgRules)
{
    struct Case {
        const char* what;
        // Null stands for an unset variable, which is a case apart from the empty string.
        const char* xdg_config_home;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"absolute XDG_CONFIG_HOME", "/srv/cfg", "/home/u", "/srv/cfg/twnalo"},
        {"with a slash at its end", "/srv/cfg/", "/home/u", "/srv/cfg/twnalo"},
        {"unset", nullptr, "/home/u", "/home/u/.config/twnalo"},
        {"empty", "", "/home/u", "/home/u/.config/twnalo"},
        {"relative", "cfg", "/home/u", "/home/u/.config/twnalo"},
        {"relative with a dot", "./cfg", "/home/u", "/home/u/.config/twnalo"},
        {"no home, absolute XDG_CONFIG_HOME", "/srv/cfg", nullptr, "/srv/cfg/twnalo"},
        {"no home and nothing else", nullptr, nullptr, ""},
        {"relative home", nullptr, "home/u", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With both values given as arguments the password database is not asked, so a null or
        // relative home leads to an empty result. The overload without arguments, tested further
        // down, does go on to it.
        EXPECT_EQ(UserConfigFolder(c.xdg_config_home, c.home), c.folder);
    }
}

TEST(UserConfigFolder, ReadsTheEnvironment)
{
    {
        const ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/cfg");
        const ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(UserConfigFolder(), "/srv/cfg/twnalo");
    }
    {
        // A relative value is passed over, not resolved against the current folder.
        const ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
        const ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(UserConfigFolder(), "/home/u/.config/twnalo");
    }
}

// As mktemp(1) takes TMPDIR: an absolute path, else /tmp.
TEST(TemporaryFolder, TmpdirWhenAbsoluteElseTmp)
{
    struct Case {
        const char* what;
        const char* tmpdir;
        const char* folder;
    } cases[] = {
        {"unset", nullptr, "/tmp"},
        {"empty", "", "/tmp"},
        {"relative", "tmp", "/tmp"},
        {"absolute", "/var/tmp", "/var/tmp"},
        {"its last slashes dropped", "/var/tmp//", "/var/tmp"},
        {"the root stays", "/", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so no row sees the value of the one before it.
        const twnalo::testing_support::ScopedEnv tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(twnalo::TemporaryFolder(), c.folder);
    }
}

TEST(UserConfigFolder, WithoutHomeAsksThePasswordDatabase)
{
    const passwd* user = ::getpwuid(::geteuid());
    // The user running the tests needs an entry in the password database. An id without one, as a
    // container may have, stops the test here.
    ASSERT_NE(user, nullptr);
    // Copied at once: the entry lies in storage that a later getpwuid may overwrite, and the
    // function under test looks the user up as well.
    const std::string expected = std::string(user->pw_dir) + "/.config/twnalo";
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    // The cast gives the list one element type. A bare nullptr beside string literals would leave
    // the compiler none to deduce.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home == nullptr ? "unset" : home);
        const ScopedEnv env("HOME", home);
        EXPECT_EQ(UserConfigFolder(), expected);
    }
}

TEST(HolidayFilePath, TheUsersOwnCopyWhereItIsARegularFileElseBesideTheExecutable)
{
    EXPECT_EQ(HolidayFilePathBeside("/usr/lib/twnalo/TWNalo"), "/usr/lib/twnalo/Nalo_ja.csv");
    EXPECT_EQ(HolidayFilePathBeside("/opt/x/nalo"), "/opt/x/Nalo_ja.csv");

    const std::string beside = "/usr/lib/twnalo/Nalo_ja.csv";
    struct Case {
        const char* what;
        // Builds the state of the user's folder for one row. The folder does not exist beforehand,
        // so a row that needs it creates it.
        std::function<void(const TempDir&, const fs::path& user)> prepare;
        bool own;  // the user's copy is read
    };
    const Case cases[] = {
        {"no folder", [](const TempDir&, const fs::path&) {}, false},
        {"no copy", [](const TempDir&, const fs::path& user) { fs::create_directories(user); }, false},
        {"a copy",
         [](const TempDir& dir, const fs::path& user) {
             fs::create_directories(user);
             dir.write("config/twnalo/Nalo_ja.csv", "Mine,6,d1,2025,\r\n");
         },
         true},
        {"a symbolic link to a copy",
         [](const TempDir& dir, const fs::path& user) {
             fs::create_directories(user);
             // The write helper's result, the path of the file it made, becomes the link's target.
             // The expected answer is still the path of the link, not that of mine.csv.
             fs::create_symlink(dir.write("mine.csv", "Mine,6,d1,2025,\r\n"), user / "Nalo_ja.csv");
         },
         true},
        {"a folder of the name",
         [](const TempDir&, const fs::path& user) { fs::create_directories(user / "Nalo_ja.csv"); }, false},
        {"a named pipe of the name",
         [](const TempDir&, const fs::path& user) {
             // Opening a pipe for reading waits until a writer comes, so a lookup satisfied with
             // mere existence could hang the program.
             fs::create_directories(user);
             ::mkfifo((user / "Nalo_ja.csv").c_str(), 0600);
         },
         false},
        {"a symbolic link to nothing",
         [](const TempDir&, const fs::path& user) {
             fs::create_directories(user);
             // A relative target is looked up in the link's own folder, where there is no
             // gone.csv. The link exists but leads to no file.
             fs::create_symlink("gone.csv", user / "Nalo_ja.csv");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path user = dir.path() / "config" / "twnalo";
        c.prepare(dir, user);
        EXPECT_EQ(HolidayFilePath("/usr/lib/twnalo/TWNalo", user.string()),
                  c.own ? (user / "Nalo_ja.csv").string() : beside);
    }
    EXPECT_EQ(HolidayFilePath("/usr/lib/twnalo/TWNalo", ""), beside) << "no user folder known";
}

TEST(HolidayFilePath, FromTheAppExecutableAndTheUsersFolder)
{
    const TempDir dir;
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir.path() / "config").c_str());
    SetAppExecutablePath((dir.path() / "lib" / "TWNalo").string());
    // The lib folder was never made: the path beside the executable is given without a check that
    // a file is there.
    EXPECT_EQ(HolidayFilePath(), (dir.path() / "lib" / "Nalo_ja.csv").string());
    fs::create_directories(dir.path() / "config" / "twnalo");
    dir.write("config/twnalo/Nalo_ja.csv", "Mine,6,d1,2025,\r\n");
    // The same call gives another answer once the copy exists, so the place is looked up at each
    // call and not remembered.
    EXPECT_EQ(HolidayFilePath(), (dir.path() / "config" / "twnalo" / "Nalo_ja.csv").string());
    SetAppExecutablePath(std::nullopt);
    EXPECT_EQ(AppExecutablePath(), ExecutablePath()) << "nullopt brings back the system's";
}

// Where the settings go, for each state of the program's folder. Read-only
// here means without write bits, which the settings code honours for root as
// well, so these cases hold when the tests run as root.
TEST(SettingsFilePlaces, BesideTheProgramWhereWritableElseInTheUsersFolder)
{
    struct Case {
        const char* what;
        const char* file_mode;  // of TWNalo.ini beside the program; null: no file
        mode_t folder_mode;     // of the program's folder
        bool beside;
    };
    // Where the file exists, its own write bits decide, and the folder's count only without a
    // file. So 0644 in a 0555 folder stays beside the program, while 0444 in a 0755 folder sends
    // the settings to the user's folder.
    const Case cases[] = {
        {"writable folder, no file", nullptr, 0755, true},
        {"writable folder and file", "0644", 0755, true},
        {"read-only folder, writable file", "0644", 0555, true},
        {"read-only folder, no file", nullptr, 0555, false},
        {"read-only folder and file", "0444", 0555, false},
        {"writable folder, read-only file", "0444", 0755, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir root;
        const fs::path program = root.path() / "lib" / "twnalo";
        fs::create_directories(program);
        // The config folder is named but not created, which lets the test see below whether asking
        // for the place makes it.
        const ScopedEnv xdg("XDG_CONFIG_HOME", (root.path() / "config").c_str());
        if (c.file_mode != nullptr) {
            root.write("lib/twnalo/TWNalo.ini", "[Window]\r\n");
            ::chmod((program / "TWNalo.ini").c_str(), static_cast<mode_t>(std::stoul(c.file_mode, nullptr, 8)));
        }
        ::chmod(program.c_str(), c.folder_mode);
        // No such executable is created: the path alone gives the folder and the name of the .ini
        // file.
        SetAppExecutablePath((program / "TWNalo").string());

        const fs::path expected = c.beside ? program / "TWNalo.ini" : root.path() / "config/twnalo/TWNalo.ini";
        const SettingsFilePlace place = SettingsFilePlaces();
        EXPECT_EQ(place.path, expected.string());
        // Where saves go to the user's folder, the file beside the program
        // is still the one to read until the user's file exists.
        EXPECT_EQ(place.read_instead, c.beside ? "" : (program / "TWNalo.ini").string());
        EXPECT_FALSE(fs::exists(root.path() / "config")) << "only a save creates the user's folder";

        ::chmod(program.c_str(), 0755);
        // By now the folder has its write bits back, without which an ordinary user could not
        // delete what lies in it.
        SetAppExecutablePath(std::nullopt);
    }
}

TEST(SettingsFilePlaces, UserFolderFollowsXdgConfigHomeOrTheHome)
{
    struct Case {
        const char* what;
        const char* xdg_config_home;  // "@" stands for the test's folder
        // The expected path, relative to the test's folder.
        const char* under_root;
    };
    const Case cases[] = {
        {"absolute XDG_CONFIG_HOME", "@/xdg", "xdg/twnalo/TWNalo2.ini"},
        {"unset XDG_CONFIG_HOME", nullptr, "home/.config/twnalo/TWNalo2.ini"},
        {"relative XDG_CONFIG_HOME", "xdg", "home/.config/twnalo/TWNalo2.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir root;
        // Loses its write bits below and holds no .ini file, the state in which the settings go to
        // the user's folder.
        const fs::path program = root.path() / "bin";
        fs::create_directories(program);
        ::chmod(program.c_str(), 0555);
        std::string xdg_value = c.xdg_config_home != nullptr ? c.xdg_config_home : "";
        // "@/xdg" becomes the test folder's path followed by "/xdg", and so absolute. The row with
        // plain "xdg" has no "@" and stays relative.
        if (xdg_value.starts_with('@')) {
            xdg_value.replace(0, 1, root.path().string());
        }
        // The null is passed on as null. The empty text in xdg_value would set the variable to
        // nothing instead of leaving it unset.
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg_config_home != nullptr ? xdg_value.c_str() : nullptr);
        // HOME is set in every row, also in the first, where the absolute XDG_CONFIG_HOME has to
        // win over it.
        const ScopedEnv home("HOME", (root.path() / "home").c_str());
        // Named after the program, as the file beside it would be.
        SetAppExecutablePath((program / "TWNalo2").string());

        EXPECT_EQ(SettingsFilePlaces().path, (root.path() / c.under_root).string());

        ::chmod(program.c_str(), 0755);
        SetAppExecutablePath(std::nullopt);
    }
}

}  // namespace
}  // namespace twnalo
