#include "platform/places.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/path_parts.h"

namespace twnalo {
namespace {

// The program's paths are UTF-8 on every system; std::filesystem is told so,
// or Windows would read them in the ANSI code page.
std::filesystem::path path_of(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool is_regular_file(const std::string& path)
{
    // With an error_code, a missing or unreadable path gives false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(path), ec);
}

// The settings file's name: the executable's, its extension ("TWNalo.exe")
// or none ("TWNalo") made "ini". An extension begins at the name's last
// full stop after its first byte, as std::filesystem takes it.
std::string settings_file_name(const std::string& executable_name)
{
    const std::size_t dot = executable_name.rfind('.');
    return (dot == std::string::npos || dot == 0 ? executable_name : executable_name.substr(0, dot)) + ".ini";
}

std::optional<std::string>& override_path()
{
    // Built at first use, so it is ready even during static initialisation; reads and writes of
    // the value are not locked.
    static std::optional<std::string> path;
    return path;
}

}  // namespace

std::string AppExecutablePath()
{
    const auto& path = override_path();
    return path ? *path : ExecutablePath();
}

void SetAppExecutablePath(std::optional<std::string> path)
{
    override_path() = std::move(path);
}

std::string HolidayFilePathBeside(const std::string& executable_path)
{
    return ReplaceFileName(executable_path, kHolidayFileName);
}

std::string HolidayFilePath(const std::string& executable_path, const std::string& user_folder)
{
    if (!user_folder.empty()) {
        const std::string own = JoinPath(user_folder, kHolidayFileName);
        if (is_regular_file(own)) {
            return own;
        }
    }
    return HolidayFilePathBeside(executable_path);
}

std::string HolidayFilePath()
{
    return HolidayFilePath(AppExecutablePath(), UserConfigFolder());
}

SettingsFilePlace SettingsFilePlaces()
{
    const std::string executable = AppExecutablePath();
    const std::string name = settings_file_name(SplitPath(executable).name);
    const std::string beside = ReplaceFileName(executable, name);
    const std::string folder = UserConfigFolder();
    if (FileCanBeWritten(beside) || folder.empty()) {
        return {beside, {}};
    }
    return {JoinPath(folder, name), beside};
}

}  // namespace twnalo
