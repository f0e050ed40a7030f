#include "cli/holiday_source.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "calendar/holiday_def_check.h"
#include "calendar/holiday_list.h"
#include "path/path_string.h"
#include "platform/exe_path.h"

namespace twnalo::cli {

HolidaySource::HolidaySource(std::string_view bytes)
{
    constexpr char kCtrlZ = '\x1A';
    bytes = bytes.substr(0, bytes.find(kCtrlZ));
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines_.push_back(std::move(line));
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    if (!line.empty()) {
        lines_.push_back(std::move(line));
    }
    years_.reserve(lines_.size());
    for (const std::string& l : lines_) {
        years_.push_back(years_of(l));
    }
}

HolidaySource::Years HolidaySource::years_of(std::string_view line)
{
    if (!IsDefinitionLine(line)) {
        return {};
    }
    // The years do not depend on the year asked about, but for an empty last
    // year, which stands for any year.
    const HolidayDefDiagnosis d = DiagnoseHolidayDef(0, line);
    const bool unreadable = !d.first_year || d.reason == HolidayDefReason::kLastYearOutOfRange;
    if (unreadable) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {*d.first_year, d.last_year.value_or(std::numeric_limits<std::int32_t>::max())};
}

std::string HolidaySource::ListingText(std::int32_t year) const
{
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (years_[i].first <= year && year <= years_[i].last) {
            text += lines_[i];
        }
        text += '\n';
    }
    return text;
}

bool IsDefinitionLine(std::string_view line)
{
    return !line.empty() && line.front() != '#';
}

std::optional<std::string> ReadHolidayFile(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    // A folder opens for reading on Linux and fails only at the first read.
    std::error_code ec;
    if (!file.is_open() || std::filesystem::is_directory(path, ec)) {
        return std::nullopt;
    }
    // istream::read turns a read error into the end (a stream buffer's
    // iterator would let the error escape as an exception).
    std::string bytes;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    return bytes;
}

std::string DefaultHolidayFilePath()
{
    path_string path(ExecutablePath().c_str());
    path.replace_file_name(kHolidayFileName);
    return path;
}

}  // namespace twnalo::cli
