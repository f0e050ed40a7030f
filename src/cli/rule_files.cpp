#include "cli/rule_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cli/output.h"
#include "platform/places.h"

namespace twnalo::cli {

std::string MessageAbout(const NamedRuleFile& source, const std::string& text)
{
    return source.added ? source.path + ": " + text : text;
}

std::string MainRuleFilePath(const Options& options)
{
    return options.file ? *options.file : HolidayFilePath();
}

std::optional<RuleFileSet> RuleFileSet::Read(const Options& options)
{
    std::vector<std::string> paths = {MainRuleFilePath(options)};
    paths.insert(paths.end(), options.also.begin(), options.also.end());
    RuleFileSet files;
    files.language_ = options.language;
    for (std::string& path : paths) {
        // The same file twice would list each of its holidays twice.
        const auto same = [&](const NamedRuleFile& earlier) {
            std::error_code error;
            return std::filesystem::equivalent(earlier.path, path, error);
        };
        if (std::ranges::any_of(files.sources_, same)) {
            Report("nalo: " + path + " is read already; its holidays are listed once");
            continue;
        }
        RuleFileOrMessage read = ReadRuleFile(path);
        NamedRuleFile source{std::move(path), read.file ? std::move(*read.file) : RuleFile(), !files.sources_.empty()};
        if (!read.file) {
            Report(MessageAbout(source, read.message));
            return std::nullopt;
        }
        files.sources_.push_back(std::move(source));
    }
    return files;
}

std::vector<RuleFileSet::FileListing> RuleFileSet::ListYear(std::int32_t year) const
{
    std::vector<FileListing> parts;
    parts.reserve(sources_.size());
    const NameField names = language_ == Language::kEn ? NameField::kEnglish : NameField::kFirst;
    for (const NamedRuleFile& source : sources_) {
        parts.push_back({&source, ListHolidays(source.file, year, names)});
    }
    return parts;
}

int ReportProblems(const NamedRuleFile& source, const HolidayListing& listing)
{
    return ReplayFile(source, listing, [](const ListedHoliday&) {}, Report);
}

}  // namespace twnalo::cli
