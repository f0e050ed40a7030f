#include "cli/run.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/holiday_list.h"
#include "cli/annotate.h"
#include "cli/breaks.h"
#include "cli/check.h"
#include "cli/compare.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/why.h"
#include "cli/workday_commands.h"
#include "platform/date.h"
#include "platform/exception.h"
#include "platform/message_box.h"

namespace twnalo::cli {
namespace {

// This year by the local clock, within the window's 16-bit year.
std::optional<std::int16_t> clock_year()
{
    const std::optional<int> year = LocalClockYear();
    if (!year || *year < std::numeric_limits<std::int16_t>::min() ||
        *year > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*year);
}

// The years of a YEAR, or of --from and --to, or this year; nullopt when
// the clock gives none (reported).
std::optional<std::pair<std::int32_t, std::int32_t>> years_asked(const Options& options)
{
    if (options.from) {
        return std::pair<std::int32_t, std::int32_t>{*options.from, *options.to};
    }
    if (const auto year = options.year ? options.year : clock_year()) {
        return std::pair<std::int32_t, std::int32_t>{*year, *year};
    }
    Report(Message(MessageId::kClockGivesNoDate));
    return std::nullopt;
}

int list(const Options& options)
{
    const auto years = years_asked(options);
    if (!years) {
        return kExitError;
    }
    const auto [first, last] = *years;
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    SayIfBeyondShippedRules(*rules, !IsCoveredYear(first) || !IsCoveredYear(last));
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format);
    // A calendar without a component is no iCalendar object: its head waits
    // for the first event, and without one nothing is written. Every other
    // piece is written as it is made, so that memory stays the same for any
    // range.
    const bool needs_row = options.format == Format::kIcs;
    std::string head = format->Begin();
    if (!needs_row) {
        WriteOut(head);
    }
    int messages = rules->Doubts();
    std::int64_t rows = 0;
    // A malformed line is malformed in every year: said once, in the first
    // year that meets it, so that two hundred years of a file of bad lines
    // are not two hundred times its lines on standard error. A day that does
    // not exist is said for each year, which its message names.
    std::vector<std::vector<bool>> said;  // by file, then by line (from 1)
    for (const NamedRuleFile& source : rules->Sources()) {
        said.emplace_back(source.file.Lines().size() + 1);
    }
    const auto first_time = [&](const NamedRuleFile& source, std::int64_t line) {
        auto seen = said[static_cast<std::size_t>(&source - rules->Sources().data())][static_cast<std::size_t>(line)];
        return !seen && (seen = true);
    };
    std::string row;  // each row's text in turn, in one string
    for (std::int32_t year = first; year <= last; ++year) {
        // Rows and messages in the order of their lines, as a terminal
        // that shows both would show them.
        messages += ReplayYear(
            rules->ListYear(year),
            [&](const ListedHoliday& holiday) {
                if (rows++ == 0 && needs_row) {
                    WriteOut(head);
                }
                row.clear();
                format->AppendRow(row, holiday);
                WriteOut(row);
            },
            Report, first_time);
    }
    if (needs_row && rows == 0) {
        Report(Message(MessageId::kNoHolidayForIcs, {std::to_string(first), std::to_string(last)}));
        return Finish(false, messages);
    }
    WriteOut(format->End());
    // The rows listed stand; the status tells that some may be missing.
    return Finish(true, messages);
}

// The listing of one year at a time, listed again when another is asked for:
// the days of a query come in any order, and no year's listing is kept
// beyond the next.
class LastYear {
public:
    explicit LastYear(const RuleFileSet& rules) : rules_(rules) {}

    const std::vector<RuleFileSet::FileListing>& Of(std::int32_t year)
    {
        if (year != year_ || listing_.empty()) {
            listing_ = rules_.ListYear(year);
            year_ = year;
        }
        return listing_;
    }

private:
    const RuleFileSet& rules_;
    std::int32_t year_ = 0;
    std::vector<RuleFileSet::FileListing> listing_;
};

int query(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    SayIfBeyondShippedRules(*rules, !std::ranges::all_of(options.dates, IsCoveredDay));
    // First the messages of each year asked about, once, and whether each
    // day is a holiday: a listing that met an error may lack the very
    // holiday asked about, so the answer is written only after all of them,
    // and then day by day.
    LastYear listed(*rules);
    std::set<std::int32_t> reported;
    int messages = rules->Doubts();
    bool all_holidays = true;
    bool any_holiday = false;
    for (const std::chrono::year_month_day& date : options.dates) {
        const int year = static_cast<int>(date.year());
        const std::vector<RuleFileSet::FileListing>& listing = listed.Of(year);
        if (reported.insert(year).second) {
            messages += ReplayYear(listing, [](const ListedHoliday&) {}, Report);
        }
        const bool holiday = !HolidaysOnDate(listing, date).empty();
        all_holidays = all_holidays && holiday;
        any_holiday = any_holiday || holiday;
    }
    // An iCalendar object needs an event: none is written without one.
    if (messages == 0 && (options.format != Format::kIcs || any_holiday)) {
        const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format, true);
        std::map<std::chrono::sys_days, int> asked;  // each day's answers so far
        WriteOut(format->Begin());
        for (const std::chrono::year_month_day& date : options.dates) {
            const std::vector<ListedHoliday> rows = HolidaysOnDate(listed.Of(static_cast<int>(date.year())), date);
            format->Repeat(rows, asked[std::chrono::sys_days{date}]++);
            for (const ListedHoliday& row : rows) {
                WriteOut(format->Row(row));  // a day's rows are few
            }
        }
        WriteOut(format->End());
    }
    return Finish(all_holidays, messages);
}

int check(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    const NamedRuleFile& main = rules->Sources().front();
    const std::vector<RuleFinding> findings = CheckRuleFile(main.file, kFirstCoveredYear, kLastCoveredYear);
    WriteOut(CheckReport(main.shown, main.file, findings, kFirstCoveredYear, kLastCoveredYear, MessageLanguage()));
    return Finish(findings.empty());
}

}  // namespace

int Run(const Options& options)
{
    switch (options.action) {
    case Action::kHelp:
        WriteOut(HelpText());
        return Finish(true);
    case Action::kVersion:
        WriteOut(std::string(kApplicationTitle) + "\n");
        return Finish(true);
    case Action::kCheck:
        return check(options);
    case Action::kQuery:
        return query(options);
    case Action::kWhy:
        return RunWhy(options);
    case Action::kCompare:
        return RunCompare(options);
    case Action::kWorkdays:
        return RunWorkdays(options);
    case Action::kWorkday:
        return RunWorkday(options);
    case Action::kAnnotate:
        return RunAnnotate(options);
    case Action::kBreaks:
        if (const auto years = years_asked(options)) {
            // This year by the clock may lie outside the covered years.
            if (!IsCoveredYear(years->first)) {
                Report(Message(MessageId::kBreaksCoveredYears,
                               {std::to_string(kFirstCoveredYear), std::to_string(kLastCoveredYear),
                                std::to_string(years->first)}));
                return kExitError;
            }
            return RunBreaks(options, years->first, years->second);
        }
        return kExitError;
    case Action::kList:
        break;
    }
    return list(options);
}

}  // namespace twnalo::cli
