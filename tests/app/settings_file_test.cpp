#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/app_exe_path.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Where the settings go, for each state of the program's folder. Read-only
// here means without write bits, which the settings code honours for root as
// well, so these cases hold when the tests run as root.
TEST(SettingsFilePath, BesideTheProgramWhereWritableElseInTheUsersFolder)
{
    struct Case {
        const char* what;
        const char* file_mode;  // of TWNalo.ini beside the program; null: no file
        mode_t folder_mode;     // of the program's folder
        bool beside;
    };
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
        const ScopedEnv xdg("XDG_CONFIG_HOME", (root.path() / "config").c_str());
        if (c.file_mode != nullptr) {
            root.write("lib/twnalo/TWNalo.ini", "[Window]\r\n");
            ::chmod((program / "TWNalo.ini").c_str(), static_cast<mode_t>(std::stoul(c.file_mode, nullptr, 8)));
        }
        ::chmod(program.c_str(), c.folder_mode);
        SetAppExecutablePath((program / "TWNalo").string());

        const fs::path expected = c.beside ? program / "TWNalo.ini" : root.path() / "config/twnalo/TWNalo.ini";
        EXPECT_EQ(SettingsFilePath(), expected.string());
        EXPECT_FALSE(fs::exists(root.path() / "config")) << "only a save creates the user's folder";

        ::chmod(program.c_str(), 0755);
        SetAppExecutablePath(std::nullopt);
    }
}

TEST(SettingsFilePath, UserFolderFollowsXdgConfigHomeOrTheHome)
{
    struct Case {
        const char* what;
        const char* xdg_config_home;  // "@" stands for the test's folder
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
        const fs::path program = root.path() / "bin";
        fs::create_directories(program);
        ::chmod(program.c_str(), 0555);
        std::string xdg_value = c.xdg_config_home != nullptr ? c.xdg_config_home : "";
        if (xdg_value.starts_with('@')) {
            xdg_value.replace(0, 1, root.path().string());
        }
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg_config_home != nullptr ? xdg_value.c_str() : nullptr);
        const ScopedEnv home("HOME", (root.path() / "home").c_str());
        // Named after the program, as the file beside it would be.
        SetAppExecutablePath((program / "TWNalo2").string());

        EXPECT_EQ(SettingsFilePath(), (root.path() / c.under_root).string());

        ::chmod(program.c_str(), 0755);
        SetAppExecutablePath(std::nullopt);
    }
}

}  // namespace
}  // namespace twnalo
