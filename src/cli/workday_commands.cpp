#include "cli/workday_commands.h"

#include <optional>
#include <string>

#include "calendar/covered_years.h"
#include "calendar/workdays.h"
#include "cli/json_format.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "platform/console.h"
#include "platform/weekday_names.h"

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
    return count == "1" ? Message(MessageId::kStepOneWorkingDay) : Message(MessageId::kStepWorkingDays, {count});
}

// "3 working days after 2099-12-29", for a step that leaves the covered days;
// "2099-12-31 rolled following, then 3 working days on" with a roll.
std::string step_text(const std::chrono::year_month_day& day, std::int64_t n, std::optional<Roll> roll)
{
    const std::string date = IsoDate(day);
    if (roll) {
        const std::string_view name = RollName(*roll);
        if (n == 0) {
            return Message(MessageId::kStepRolled, {date, name});
        }
        return Message(n > 0 ? MessageId::kStepRolledOn : MessageId::kStepRolledBack, {date, name, working_days(n)});
    }
    if (n == 0) {
        return Message(MessageId::kStepFirstWorkingDay, {date});
    }
    return Message(n > 0 ? MessageId::kStepAfter : MessageId::kStepBefore, {working_days(n), date});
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
        for (const ListedHoliday& holiday : HolidaysOnDate(rules.ListYear(static_cast<int>(date.year())), date)) {
            names.push_back(holiday.name);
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

int step(const Options& options, const RuleFileSet& rules)
{
    const WorkdayOptions& w = options.workday;
    const std::int64_t n = w.step.value_or(0);
    YearLister lister(rules);
    const WalkEnd walk = StepThroughYears(
        [&](std::int32_t year) { return HolidayDates(lister.List(year)); }, w.weekend, *w.day, n, w.roll);
    if (const int messages = ReportListed(rules, lister); messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no answer rather than a wrong one
    }
    if (!walk.day) {
        WriteErrorLine(Message(MessageId::kUsageError, {OutsideCoveredDaysText(step_text(*w.day, n, w.roll),
                                                                               walk.after, MessageLanguage())}));
        return kExitError;
    }
    const std::chrono::year_month_day to = *walk.day;
    if (options.format == Format::kJson) {
        Json answer = {{"from", IsoDate(*w.day)}, {"step", n}};
        if (w.roll) {
            answer["roll"] = RollName(*w.roll);
        }
        answer["weekend"] = WeekendNames(w.weekend);
        answer["date"] = IsoDate(to);
        WriteOut(json_line(answer));
    } else {
        WriteOut(IsoDate(to) + "\n");
    }
    return Finish(true);
}

}  // namespace

int RunWorkdays(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    // The working days of --from to --to need the holidays of their years only.
    const WorkdayOptions& w = options.workday;
    YearLister lister(*rules);
    std::vector<std::chrono::year_month_day> holidays;
    for (auto year = static_cast<int>(w.from->year()); year <= static_cast<int>(w.to->year()); ++year) {
        const std::vector<std::chrono::year_month_day> of_year = HolidayDates(lister.List(year));
        holidays.insert(holidays.end(), of_year.begin(), of_year.end());
    }
    if (const int messages = ReportListed(*rules, lister); messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no count rather than a wrong one
    }
    const std::int64_t count = WorkdayCalendar(holidays, w.weekend).Count(*w.from, *w.to);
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
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    if (options.workday.step || options.workday.roll) {
        return step(options, *rules);
    }
    // Whether a day is a working day needs the holidays of its year only.
    YearLister lister(*rules);
    const WorkdayCalendar calendar(HolidayDates(lister.List(static_cast<int>(options.workday.day->year()))),
                                   options.workday.weekend);
    if (const int messages = ReportListed(*rules, lister); messages > 0) {
        return Finish(false, messages);  // a holiday may be missing: no answer rather than a wrong one
    }
    return verdict(options, *rules, calendar);
}

}  // namespace twnalo::cli
