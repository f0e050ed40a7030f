#include "platform/places.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace twnalo {
namespace {

// The program's paths are UTF-8 on every system; std::filesystem is told so,
// or Windows would read them in the ANSI code page.
std::filesystem::path path_of(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8_of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool is_regular_file(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(path), ec);
}

std::optional<std::string>& override_path()
{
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
    return utf8_of(path_of(executable_path).replace_filename(kHolidayFileName));
}

std::string HolidayFilePath(const std::string& executable_path, const std::string& user_folder)
{
    if (!user_folder.empty()) {
        const std::string own = utf8_of(path_of(user_folder) / kHolidayFileName);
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
    const std::filesystem::path beside = path_of(AppExecutablePath()).replace_extension("ini");
    const std::string folder = UserConfigFolder();
    if (FileCanBeWritten(utf8_of(beside)) || folder.empty()) {
        return {utf8_of(beside), {}};
    }
    return {utf8_of(path_of(folder) / beside.filename()), utf8_of(beside)};
}

}  // namespace twnalo
