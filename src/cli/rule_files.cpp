#include "cli/rule_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "calendar/covered_years.h"
#include "calendar/rule_check.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "platform/places.h"

namespace twnalo::cli {

std::string FileReadMessage(FileRead read, const std::string& shown)
{
    switch (read) {
    case FileRead::kMissing:
        return Message(MessageId::kFileMissing, {shown});
    case FileRead::kDenied:
        return Message(MessageId::kFileDenied, {shown});
    case FileRead::kFolder:
        return Message(MessageId::kFileFolder, {shown});
    case FileRead::kNotRegular:
        return Message(MessageId::kFileNotRegular, {shown});
    case FileRead::kTooLarge:
        return Message(MessageId::kFileTooLarge, {shown, std::to_string(kMaxHolidayFileBytes)});
    case FileRead::kCannotOpen:
    case FileRead::kRead:
        break;
    }
    return Message(MessageId::kFileCannotOpen, {shown});
}

std::string BadLineMessage(const NamedRuleFile& source, std::int64_t line_number)
{
    return Message(MessageId::kBadLine, {source.shown, std::to_string(line_number)});
}

std::string NoSuchDayMessage(const NamedRuleFile& source, const HolidayListing::NoSuchDay& day)
{
    const std::string line = std::to_string(day.line_number);
    const auto index = static_cast<std::size_t>(day.line_number - 1);
    const HolidayDef def =
        index < source.file.Lines().size() ? ParseHolidayDef(source.file.Lines()[index]) : HolidayDef();
    // A month of no calendar is named as the file writes it: its 16 bits as
    // the encoder took them would be a number the user never wrote.
    if (day.month < 1 || day.month > 12) {
        return Message(MessageId::kNoSuchMonth, {source.shown, line, source.file.Utf8(def.month_field)});
    }
    const std::string month = MonthText(day.month, MessageLanguage());
    if (def.day_rule.form == DayRuleForm::kNthWeekday) {
        return Message(MessageId::kNoSuchWeekday, {source.shown, line, std::to_string(day.year), month,
                                                   source.file.Utf8(def.rule_field)});
    }
    return Message(MessageId::kNoSuchDay,
                   {source.shown, line, std::to_string(day.year), month, std::to_string(day.day)});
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
    files.shipped_ = !options.file && paths.front() == HolidayFilePathBeside(AppExecutablePath());
    for (std::string& path : paths) {
        // The same file twice would list each of its holidays twice.
        const auto same = [&](const NamedRuleFile& earlier) {
            std::error_code error;
            return std::filesystem::equivalent(earlier.path, path, error);
        };
        if (std::ranges::any_of(files.sources_, same)) {
            Report(Message(MessageId::kFileReadAlready, {path}));
            continue;
        }
        // A path the user typed is shown as typed; the one nalo found, as
        // the user knows the place.
        const bool found = files.sources_.empty() && !options.file;
        std::string shown = ShownText(found ? PathAsShown(path) : path);
        RuleFileOrMessage read = ReadRuleFile(path);
        if (!read.file) {
            Report(FileReadMessage(read.read, shown));
            return std::nullopt;
        }
        NamedRuleFile source{std::move(path), std::move(shown), std::move(*read.file), !files.sources_.empty()};
        if (options.action != Action::kCheck) {
            const std::vector<RuleFinding> lenient = LenientReadings(source.file);
            const bool doubtful = std::ranges::any_of(lenient, MayChangeHolidays);
            if (!lenient.empty()) {
                Report(Message(doubtful ? MessageId::kDoubtfulReading : MessageId::kFileHasFindings, {source.shown}));
            }
            files.doubts_ += doubtful ? 1 : 0;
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

void RuleFileSet::SayIfBeyondShippedRules(bool outside) const
{
    if (outside && shipped_) {
        Report(Message(MessageId::kShippedRulesCover,
                       {std::to_string(kFirstCoveredYear), std::to_string(kLastCoveredYear)}));
    }
}

std::vector<ListedHoliday> HolidaysOnDate(const std::vector<RuleFileSet::FileListing>& year,
                                          const std::chrono::year_month_day& date)
{
    std::vector<ListedHoliday> on_day;
    for (const RuleFileSet::FileListing& part : year) {
        const std::vector<ListedHoliday> of_part = HolidaysOn(part.listing, date);
        on_day.insert(on_day.end(), of_part.begin(), of_part.end());
    }
    return on_day;
}

int ReportProblems(const NamedRuleFile& source, const HolidayListing& listing)
{
    return ReplayFile(source, listing, [](const ListedHoliday&) {}, Report);
}

}  // namespace twnalo::cli
