/*
 * Checks which folder UserConfigFolder picks, first from values passed as arguments, then from
 * XDG_CONFIG_HOME and HOME in the environment, and last from the password database when HOME is of
 * no use.
 */
#include "platform/user_config.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "support/scoped_env.h"

namespace twnalo {
namespace {

using testing_support::ScopedEnv;

TEST(UserConfigFolder, FollowsTheXdgRules)
{
    struct Case {
        const char* what;
        const char* xdg_config_home;
        const char* home;
        const char* folder;
    };
    // A null, empty or relative xdg_config_home gives way to .config below home. A slash at the
    // end is not doubled: /srv/cfg/ gives /srv/cfg/twnalo. With no absolute path in either
    // argument the result is empty; this overload does not turn to the password database.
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
        EXPECT_EQ(UserConfigFolder(c.xdg_config_home, c.home).string(), c.folder);
    }
}

TEST(UserConfigFolder, ReadsTheEnvironment)
{
    {
        const ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/cfg");
        const ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(UserConfigFolder().string(), "/srv/cfg/twnalo");
    }
    {
        const ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
        const ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(UserConfigFolder().string(), "/home/u/.config/twnalo");
    }
}

TEST(UserConfigFolder, WithoutHomeAsksThePasswordDatabase)
{
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // Copied into a string at once, because getpwuid may return static storage that a later call
    // overwrites.
    const std::string expected = std::string(user->pw_dir) + "/.config/twnalo";
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    // The cast lets the list have one element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home == nullptr ? "unset" : home);
        const ScopedEnv env("HOME", home);
        EXPECT_EQ(UserConfigFolder().string(), expected);
    }
}

}  // namespace
}  // namespace twnalo
