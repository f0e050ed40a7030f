#include "cli/workday_commands.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "calendar/workdays.h"
#include "cli/json_format.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "cli/rule_files.h"
#include "cli/run.h"

namespace twnalo::cli {
namespace {

// English, as nalo's own texts are; by c_encoding, 0 = Sunday.
constexpr const char* kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// The working days of the rule files with options' weekend, or nullopt when
// a file could not be read (its message reported). Counts the messages.
std::optional<WorkdayCalendar> build_calendar(const Options& options, int& messages)
{
    const std::optional<RuleFiles> rules = RuleFiles::Read(options);
    if (!rules) {
        return std::nullopt;
    }
    std::vector<ListedHoliday> holidays;
    // A bad line is met in each year it is read; once is enough to say so.
    std::unordered_set<std::string> said;
    const int first = static_cast<int>(kFirstCoveredDay.year()), last = static_cast<int>(kLastCoveredDay.year());
    for (int year = first; year <= last; ++year) {
        std::vector<RuleFiles::FileListing> listings = rules->ListYear(year);
        ReplayYear(listings, [](const ListedHoliday&) {}, [&](const std::string& text) {
            if (said.insert(text).second) {
                Report(text);
                ++messages;
            }
        });
        for (RuleFiles::FileListing& part : listings) {
            std::move(part.listing.holidays.begin(), part.listing.holidays.end(), std::back_inserter(holidays));
        }
    }
    return WorkdayCalendar(std::move(holidays), options.workday.weekend);
}

// One JSON object on a line; each value is JSON already.
std::string json_object(std::initializer_list<std::pair<const char*, std::string>> members)
{
    std::string s = "{";
    for (const auto& [key, value] : members) {
        s += (s.size() > 1 ? ", " : "") + JsonString(key) + ": " + value;
    }
    return s + "}\n";
}

template <class Range>
std::string json_array(const Range& texts)
{
    std::string s = "[";
    for (const auto& text : texts) {
        s += (s.size() > 1 ? ", " : "") + JsonString(text);
    }
    return s + "]";
}

std::string json_day(const std::chrono::year_month_day& day)
{
    return JsonString(IsoDate(day));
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

int verdict(const Options& options, const WorkdayCalendar& calendar, int messages)
{
    const WorkdayCalendar::Day day = calendar.Classify(*options.workday.day);
    const char* const weekday = kWeekdayNames[day.weekday.c_encoding()];
    std::vector<std::string> names;
    for (const ListedHoliday* holiday : day.holidays) {
        names.push_back(holiday->name);
    }
    if (options.format == Format::kJson) {
        WriteOut(json_object({{"date", json_day(*options.workday.day)},
                              {"workday", day.workday ? "true" : "false"},
                              {"weekday", JsonString(weekday)},
                              {"weekend", day.weekend ? "true" : "false"},
                              {"holidays", json_array(names)}}));
    } else if (day.workday) {
        WriteOut("working day\n");
    } else if (!names.empty()) {
        for (const std::string& name : names) {
            WriteOut(name + "\n");
        }
    } else {
        WriteOut(std::string(weekday) + "\n");
    }
    return Finish(day.workday && messages == 0);
}

int step(const Options& options, const WorkdayCalendar& calendar, int messages)
{
    const WorkdayOptions& w = options.workday;
    const std::optional<std::chrono::year_month_day> to = calendar.Step(*w.day, *w.step);
    if (!to) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", UsageErrorLine(OutsideCoveredDaysText(step_text(*w.day, *w.step), *w.step >= 0)).c_str());
        return kExitUsage;
    }
    if (options.format == Format::kJson) {
        WriteOut(json_object({{"from", json_day(*w.day)},
                              {"step", std::to_string(*w.step)},
                              {"weekend", json_array(WeekendNames(w.weekend))},
                              {"date", json_day(*to)}}));
    } else {
        WriteOut(IsoDate(*to) + "\n");
    }
    return Finish(messages == 0);
}

}  // namespace

int RunWorkdays(const Options& options)
{
    int messages = 0;
    const std::optional<WorkdayCalendar> calendar = build_calendar(options, messages);
    if (!calendar) {
        return kExitReported;
    }
    const WorkdayOptions& w = options.workday;
    const std::int64_t count = calendar->Count(*w.from, *w.to);
    if (options.format == Format::kJson) {
        WriteOut(json_object({{"from", json_day(*w.from)},
                              {"to", json_day(*w.to)},
                              {"weekend", json_array(WeekendNames(w.weekend))},
                              {"workdays", std::to_string(count)}}));
    } else {
        WriteOut(std::to_string(count) + "\n");
    }
    return Finish(messages == 0);
}

int RunWorkday(const Options& options)
{
    int messages = 0;
    const std::optional<WorkdayCalendar> calendar = build_calendar(options, messages);
    if (!calendar) {
        return kExitReported;
    }
    return options.workday.step ? step(options, *calendar, messages) : verdict(options, *calendar, messages);
}

}  // namespace twnalo::cli
