#include "cli/workday_commands.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/weekday_names.h"
#include "calendar/workdays.h"
#include "cli/json_format.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "platform/console.h"

namespace twnalo::cli {
namespace {

// The working days of the rule files with options' weekend. Counts the
// messages it reports.
WorkdayCalendar build_calendar(const RuleFileSet& rules, const Options& options, int& messages)
{
    std::vector<std::chrono::year_month_day> holidays;
    // The first year whose listing meets an error is the last listed: no
    // answer follows an error, so the messages of that year tell enough, and
    // a file of many bad lines costs one year of them, not two hundred.
    const int before = messages;
    for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear && messages == before; ++year) {
        messages += ReplayYear(
            rules.ListYear(year), [&](const ListedHoliday& holiday) { holidays.push_back(holiday.date); }, Report);
    }
    return WorkdayCalendar(holidays, options.workday.weekend);
}

// One JSON object on a line.
std::string json_line(const Json& object)
{
    return JsonText(object) + "\n";
}

// "3 working days after 2099-12-29", for a step that leaves the covered days.
std::string step_text(const std::chrono::year_month_day& day, std::int64_t n)
{
    if (n == 0) {
        return "the first working day from " + IsoDate(day);
    }
    std::string count = std::to_string(n);
    if (n < 0) {
        count.erase(0, 1);  // -n would overflow for the smallest n
    }
    return count + (count == "1" ? " working day " : " working days ") + (n > 0 ? "after " : "before ") +
           IsoDate(day);
}

int verdict(const Options& options, const RuleFileSet& rules, const WorkdayCalendar& calendar)
{
    const std::chrono::year_month_day date = *options.workday.day;
    const WorkdayCalendar::Day day = calendar.Classify(date);
    const std::string weekday(WeekdayName(day.weekday));
    // The names of its holidays, from its year listed again: the calendar
    // keeps no names, so that it stays small.
    std::vector<std::string> names;
    if (day.holiday) {
        for (const RuleFileSet::FileListing& part : rules.ListYear(static_cast<int>(date.year()))) {
            for (const ListedHoliday& holiday : HolidaysOn(part.listing, date)) {
                names.push_back(holiday.name);
            }
        }
    }
    if (options.format == Format::kJson) {
        WriteOut(json_line({{"date", IsoDate(date)},
                            {"workday", day.workday},
                            {"weekday", weekday},
                            {"weekend", day.weekend},
                            {"holidays", names}}));
    } else if (day.workday) {
        WriteOut("working day\n");
    } else if (!names.empty()) {
        for (const std::string& name : names) {
            WriteOut(ShownText(name) + "\n");
        }
    } else {
        WriteOut(weekday + "\n");
    }
    return Finish(day.workday);
}

int step(const Options& options, const WorkdayCalendar& calendar)
{
    const WorkdayOptions& w = options.workday;
    const std::optional<std::chrono::year_month_day> to = calendar.Step(*w.day, *w.step);
    if (!to) {
        WriteErrorLine(UsageErrorLine(OutsideCoveredDaysText(step_text(*w.day, *w.step), *w.step >= 0)));
        return kExitError;
    }
    if (options.format == Format::kJson) {
        WriteOut(json_line({{"from", IsoDate(*w.day)},
                            {"step", *w.step},
                            {"weekend", WeekendNames(w.weekend)},
                            {"date", IsoDate(*to)}}));
    } else {
        WriteOut(IsoDate(*to) + "\n");
    }
    return Finish(true);
}

}  // namespace

int RunWorkdays(const Options& options)
{
    const std::optional<RuleFileSet> rules = RuleFileSet::Read(options);
    if (!rules) {
        return kExitError;
    }
    int messages = rules->Doubts();
    const WorkdayCalendar calendar = build_calendar(*rules, options, messages);
    if (messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no count rather than a wrong one
    }
    const WorkdayOptions& w = options.workday;
    const std::int64_t count = calendar.Count(*w.from, *w.to);
    if (options.format == Format::kJson) {
        WriteOut(json_line({{"from", IsoDate(*w.from)},
                            {"to", IsoDate(*w.to)},
                            {"weekend", WeekendNames(w.weekend)},
                            {"workdays", count}}));
    } else {
        WriteOut(std::to_string(count) + "\n");
    }
    return Finish(true);
}

int RunWorkday(const Options& options)
{
    const std::optional<RuleFileSet> rules = RuleFileSet::Read(options);
    if (!rules) {
        return kExitError;
    }
    int messages = rules->Doubts();
    const WorkdayCalendar calendar = build_calendar(*rules, options, messages);
    if (messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no answer rather than a wrong one
    }
    return options.workday.step ? step(options, calendar) : verdict(options, *rules, calendar);
}

}  // namespace twnalo::cli
