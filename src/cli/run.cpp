#include "cli/run.h"

#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "calendar/holiday_list.h"
#include "cli/check.h"
#include "cli/compare.h"
#include "cli/row_format.h"
#include "cli/run_steps.h"
#include "cli/why.h"
#include "platform/date.h"
#include "platform/exception.h"
#include "platform/exe_path.h"
#include "platform/message_box.h"

namespace twnalo::cli {

void write_out(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void report(const std::string& text)
{
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

// Reports what a listing met besides its holidays as the window shows it
// (each bad line's message, then the error report of a day that does not
// exist); returns how many messages that made.
int report_problems(const HolidayListing& listing)
{
    for (const std::int64_t line : listing.malformed_lines) {
        report(BadHolidayLineMessage(line));
    }
    if (listing.no_such_day) {
        report(ErrorReportText(listing.no_such_day->message));
    }
    return static_cast<int>(listing.malformed_lines.size()) + (listing.no_such_day ? 1 : 0);
}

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

}  // namespace

std::string file_path(const Options& options)
{
    return options.file ? *options.file : HolidayFilePath(ExecutablePath());
}

// The rule file read once, or nullopt after its message.
std::optional<RuleFile> read_rules(const std::string& path)
{
    RuleFileRead read = ReadRuleFile(path);
    if (!read.file) {
        report(read.message);
    }
    return std::move(read.file);
}

// The listing of year with each holiday's name in the language asked for.
HolidayListing list_year(const RuleFile& rules, std::int32_t year, Language language)
{
    HolidayListing listing = ListHolidays(rules, year);
    if (language == Language::kEn) {
        for (ListedHoliday& holiday : listing.holidays) {
            if (!holiday.english_name.empty()) {
                holiday.name = holiday.english_name;
            }
        }
    }
    return listing;
}

int finish(bool good)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        report("nalo: cannot write to standard output");
        return kExitReported;
    }
    return good ? kExitOk : kExitReported;
}

namespace {

int list(const Options& options)
{
    std::int32_t first = 0, last = 0;
    if (options.from) {
        first = *options.from;
        last = *options.to;
    } else if (const auto year = options.year ? options.year : clock_year()) {
        first = last = *year;
    } else {
        report("nalo: the local clock gives no date; name the year");
        return kExitReported;
    }
    const std::optional<RuleFile> rules = read_rules(file_path(options));
    if (!rules) {
        return kExitReported;
    }
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format);
    int messages = 0;
    write_out(format->Begin());
    for (std::int32_t year = first; year <= last; ++year) {
        const HolidayListing listing = list_year(*rules, year, options.language);
        // Rows and messages in the order of their lines, as a terminal
        // that shows both would show them.
        ReplayInLineOrder(
            listing, [&](const ListedHoliday& holiday) { write_out(format->Row(holiday)); },
            [&](std::int64_t line) {
                report(BadHolidayLineMessage(line));
                ++messages;
            });
        if (listing.no_such_day) {
            report(ErrorReportText(listing.no_such_day->message));
            ++messages;
        }
    }
    write_out(format->End());
    return finish(messages == 0);
}

int query(const Options& options)
{
    const std::optional<RuleFile> rules = read_rules(file_path(options));
    if (!rules) {
        return kExitReported;
    }
    std::map<int, HolidayListing> years;  // each year listed once
    int messages = 0;
    const std::unique_ptr<RowFormat> format = MakeRowFormat(options.format, true);
    bool all_holidays = true;
    std::string out = format->Begin();
    for (const std::chrono::year_month_day& date : options.dates) {
        const int year = static_cast<int>(date.year());
        auto [it, fresh] = years.try_emplace(year);
        if (fresh) {
            it->second = list_year(*rules, year, options.language);
            messages += report_problems(it->second);
        }
        bool holiday = false;
        for (const ListedHoliday& row : it->second.holidays) {
            if (row.date == date) {
                out += format->Row(row);
                holiday = true;
            }
        }
        all_holidays = all_holidays && holiday;
    }
    out += format->End();
    write_out(out);
    return finish(all_holidays && messages == 0);
}

int check(const Options& options)
{
    const std::string path = file_path(options);
    const std::optional<RuleFile> rules = read_rules(path);
    if (!rules) {
        return kExitReported;
    }
    const std::vector<CheckFinding> findings = CheckHolidayLines(*rules, kCheckFirstYear, kCheckLastYear);
    write_out(CheckReport(path, *rules, findings, kCheckFirstYear, kCheckLastYear));
    return finish(findings.empty());
}

}  // namespace

int Run(const Options& options)
{
    switch (options.action) {
    case Action::kHelp:
        std::fputs(HelpText().c_str(), stdout);
        return kExitOk;
    case Action::kVersion:
        std::printf("%s\n", kApplicationTitle);
        return kExitOk;
    case Action::kCheck:
        return check(options);
    case Action::kQuery:
        return query(options);
    case Action::kWhy:
        return RunWhy(options);
    case Action::kCompare:
        return RunCompare(options);
    case Action::kList:
        break;
    }
    return list(options);
}

}  // namespace twnalo::cli
