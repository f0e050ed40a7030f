#include "platform/user_config.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace twnalo {
namespace {

constexpr char kProgramFolder[] = "twnalo";

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The effective user's home folder from the password database, or the empty
// text. Looked at only when HOME is of no use, as under some service managers.
std::string home_of_user()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        !is_absolute(found->pw_dir)) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

std::filesystem::path UserConfigFolder(const char* xdg_config_home, const char* home)
{
    if (is_absolute(xdg_config_home)) {
        return std::filesystem::path(xdg_config_home) / kProgramFolder;
    }
    if (is_absolute(home)) {
        return std::filesystem::path(home) / ".config" / kProgramFolder;
    }
    return {};
}

std::filesystem::path UserConfigFolder()
{
    const char* home = std::getenv("HOME");
    std::string from_database;
    if (!is_absolute(home)) {
        from_database = home_of_user();
        home = from_database.empty() ? nullptr : from_database.c_str();
    }
    return UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), home);
}

}  // namespace twnalo
