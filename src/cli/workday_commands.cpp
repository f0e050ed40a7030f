#include "cli/workday_commands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/workdays.h"
#include "formats/json_format.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/format_choice.h"
#include "cli/rule_files.h"
#include "cli/run.h"
#include "words/words.h"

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

// The answers of workdays and workday in one format.
class WorkdayFormat {
public:
    virtual ~WorkdayFormat() = default;
    // workdays: count, the working days from w.from to w.to.
    virtual std::string Count(const WorkdayOptions& w, std::int64_t count) = 0;
    // workday DAY: what date is, with the names of its holidays; its words
    // in language, where the format has words.
    virtual std::string Verdict(const std::chrono::year_month_day& date, const WorkdayCalendar::Day& day,
                                const std::vector<std::string>& names, UiLanguage language) = 0;
    // workday DAY +N | -N: to, n working days from w.day.
    virtual std::string Step(const WorkdayOptions& w, std::int64_t n, const std::chrono::year_month_day& to) = 0;
};

class WorkdayText : public WorkdayFormat {
public:
    std::string Count(const WorkdayOptions&, std::int64_t count) override { return std::to_string(count) + "\n"; }

    std::string Verdict(const std::chrono::year_month_day&, const WorkdayCalendar::Day& day,
                        const std::vector<std::string>& names, UiLanguage language) override
    {
        if (day.workday) {
            return MessageText(MessageId::kWorkingDay, language) + "\n";
        }
        if (names.empty()) {
            return std::string(WeekdayName(day.weekday, language)) + "\n";
        }
        std::string text;
        for (const std::string& name : names) {
            text += ShownText(name) + "\n";
        }
        return text;
    }

    std::string Step(const WorkdayOptions&, std::int64_t, const std::chrono::year_month_day& to) override
    {
        return IsoDate(to) + "\n";
    }
};

class WorkdayJson : public WorkdayFormat {
public:
    std::string Count(const WorkdayOptions& w, std::int64_t count) override
    {
        return json_line({{"from", IsoDate(*w.from)},
                          {"to", IsoDate(*w.to)},
                          {"weekend", WeekendNames(w.weekend)},
                          {"workdays", count}});
    }

    std::string Verdict(const std::chrono::year_month_day& date, const WorkdayCalendar::Day& day,
                        const std::vector<std::string>& names, UiLanguage) override
    {
        return json_line({{"date", IsoDate(date)},
                          {"workday", day.workday},
                          {"weekday", std::string(EnglishWeekdayName(day.weekday))},
                          {"weekend", day.weekend},
                          {"holidays", names}});
    }

    std::string Step(const WorkdayOptions& w, std::int64_t n, const std::chrono::year_month_day& to) override
    {
        Json answer = {{"from", IsoDate(*w.day)}, {"step", n}};
        if (w.roll) {
            answer["roll"] = RollName(*w.roll);
        }
        answer["weekend"] = WeekendNames(w.weekend);
        answer["date"] = IsoDate(to);
        return json_line(answer);
    }
};

std::unique_ptr<WorkdayFormat> make_format(const Options& options)
{
    return MakeFormat<WorkdayFormat, WorkdayText, WorkdayJson>(options.format);
}

int verdict(const Options& options, const RuleFileSet& rules, const WorkdayCalendar& calendar)
{
    const std::chrono::year_month_day date = *options.workday.day;
    const WorkdayCalendar::Day day = calendar.Classify(date);
    // The names of its holidays, from its year listed again: the calendar
    // keeps no names, so that it stays small.
    std::vector<std::string> names;
    if (day.holiday) {
        for (const ListedHoliday& holiday : HolidaysOnDate(rules.ListYear(static_cast<int>(date.year())), date)) {
            names.push_back(holiday.name);
        }
    }
    WriteOut(make_format(options)->Verdict(date, day, names, AnswerLanguage(options.language)));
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
        // The arguments were right: the days they lead to lie outside, which
        // --help cannot mend.
        Report(Message(MessageId::kFailed,
                       {OutsideCoveredDaysText(step_text(*w.day, n, w.roll), walk.after, MessageLanguage())}));
        return kExitError;
    }
    WriteOut(make_format(options)->Step(w, n, *walk.day));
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
    WriteOut(make_format(options)->Count(w, count));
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
