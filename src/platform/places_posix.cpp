#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/path_parts.h"
#include "platform/places.h"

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

// The permission bits are looked at as well as access(), so a read-only file
// or folder stays read-only for root too, which access() alone would let
// through.
bool writable(const std::string& path, const struct stat& status)
{
    return (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

std::string ExecutablePath()
{
    // readlink does not say whether it truncated, so grow until the answer fits.
    for (std::size_t size = 256; size <= (1u << 20); size *= 4) {
        std::vector<char> buffer(size);
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    return {};
}

std::string ModulePath()
{
    // The loader knows which of its objects holds an address of this code.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
    return error ? std::string(info.dli_fname) : path.string();
}

std::string UserConfigFolder(const char* xdg_config_home, const char* home)
{
    if (is_absolute(xdg_config_home)) {
        return (std::filesystem::path(xdg_config_home) / kProgramFolder).string();
    }
    if (is_absolute(home)) {
        return (std::filesystem::path(home) / ".config" / kProgramFolder).string();
    }
    return {};
}

std::string_view UserRuleFileAsNamed()
{
    return "$XDG_CONFIG_HOME/twnalo/Nalo_ja.csv (~/.config/twnalo/)";
}

std::string UserConfigFolder()
{
    const char* home = std::getenv("HOME");
    std::string from_database;
    if (!is_absolute(home)) {
        from_database = home_of_user();
        home = from_database.empty() ? nullptr : from_database.c_str();
    }
    return UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), home);
}

std::string TemporaryFolder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    std::string folder = is_absolute(tmpdir) ? std::string(tmpdir) : std::string("/tmp");
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

bool FolderCanBeWritten(const std::string& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && writable(folder, status);
}

bool FileCanBeWritten(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISREG(status.st_mode) && writable(path, status);
    }
    // A symbolic link to nothing is refused rather than guessed at.
    if (errno != ENOENT || ::lstat(path.c_str(), &status) == 0 || errno != ENOENT) {
        return false;
    }
    return FolderCanBeWritten(SplitPath(path).folder);
}

std::string PathAsShown(const std::string& path)
{
    const char* home = std::getenv("HOME");
    if (!is_absolute(home)) {
        return path;
    }
    std::string folder = home;
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.size() > 1 && path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/') {
        // Appended to "~" rather than "~" + substr: GCC 12 at -O3 takes the
        // insert at the front of the temporary for an overlapping copy.
        std::string shown = "~";
        shown.append(path, folder.size());
        return shown;
    }
    return path;
}

}  // namespace twnalo
