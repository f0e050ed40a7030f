#include "cli/workday_commands.h"

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_set>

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


// One JSON object on a line.
std::string json_line(const Json& object)
{
    return JsonText(object) + "\n";
}

// "3 working days", the size of a step either way.
std::string working_days(std::int64_t n)
{
    std::string count = std::to_string(n);
    if (n < 0) {
        count.erase(0, 1);  // -n would overflow for the smallest n
    }
    return count + (count == "1" ? " working day" : " working days");
}

// "3 working days after 2099-12-29", for a step that leaves the covered days;
// "2099-12-31 rolled following, then 3 working days on" with a roll.
std::string step_text(const std::chrono::year_month_day& day, std::int64_t n, std::optional<Roll> roll)
{
    if (roll) {
        const std::string rolled = IsoDate(day) + " rolled " + std::string(RollName(*roll));
        return n == 0 ? rolled : rolled + ", then " + working_days(n) + (n > 0 ? " on" : " back");
    }
    if (n == 0) {
        return "the first working day from " + IsoDate(day);
    }
    return working_days(n) + (n > 0 ? " after " : " before ") + IsoDate(day);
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
    const std::int64_t n = w.step.value_or(0);
    const std::optional<std::chrono::year_month_day> to =
        w.roll ? calendar.Offset(*w.day, n, *w.roll) : calendar.Step(*w.day, n);
    if (!to) {
        // A roll alone leaves the covered days only near one of their
        // ends, the nearer one.
        const std::chrono::sys_days day{*w.day};
        const bool after = n != 0 || !w.roll ? n >= 0
                                             : day - std::chrono::sys_days{kFirstCoveredDay} >
                                                   std::chrono::sys_days{kLastCoveredDay} - day;
        WriteErrorLine(UsageErrorLine(OutsideCoveredDaysText(step_text(*w.day, n, w.roll), after)));
        return kExitError;
    }
    if (options.format == Format::kJson) {
        Json answer = {{"from", IsoDate(*w.day)}, {"step", n}};
        if (w.roll) {
            answer["roll"] = RollName(*w.roll);
        }
        answer["weekend"] = WeekendNames(w.weekend);
        answer["date"] = IsoDate(*to);
        WriteOut(json_line(answer));
    } else {
        WriteOut(IsoDate(*to) + "\n");
    }
    return Finish(true);
}

}  // namespace

std::vector<ListedHoliday> CoveredHolidays(const RuleFileSet& rules, int& messages)
{
    std::vector<ListedHoliday> holidays;
    std::unordered_set<std::string> said;
    // A bad line is met in each year it is read; once is enough to say so.
    for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        ReplayYear(
            rules.ListYear(year), [&](const ListedHoliday& holiday) { holidays.push_back(holiday); },
            [&](const std::string& text) {
                if (said.insert(text).second) {
                    Report(text);
                    ++messages;
                }
            });
    }
    return holidays;
}

WorkdayCalendar MakeWorkdayCalendar(const std::vector<ListedHoliday>& holidays, const Options& options)
{
    std::vector<std::chrono::year_month_day> dates;
    dates.reserve(holidays.size());
    for (const ListedHoliday& holiday : holidays) {
        dates.push_back(holiday.date);
    }
    return WorkdayCalendar(dates, options.workday.weekend);
}

std::optional<CoveredDays> ReadCoveredDays(const Options& options)
{
    const std::optional<RuleFileSet> rules = RuleFileSet::Read(options);
    if (!rules) {
        return std::nullopt;
    }
    int messages = 0;
    std::vector<ListedHoliday> holidays = CoveredHolidays(*rules, messages);
    WorkdayCalendar calendar = MakeWorkdayCalendar(holidays, options);
    return CoveredDays{std::move(holidays), std::move(calendar), messages};
}

int RunWorkdays(const Options& options)
{
    const std::optional<RuleFileSet> rules = RuleFileSet::Read(options);
    if (!rules) {
        return kExitError;
    }
    int messages = 0;
    const WorkdayCalendar calendar = MakeWorkdayCalendar(CoveredHolidays(*rules, messages), options);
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
    int messages = 0;
    const WorkdayCalendar calendar = MakeWorkdayCalendar(CoveredHolidays(*rules, messages), options);
    if (messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no answer rather than a wrong one
    }
    return options.workday.step || options.workday.roll ? step(options, calendar) : verdict(options, *rules, calendar);
}

}  // namespace twnalo::cli
