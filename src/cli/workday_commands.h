#pragma once
// nalo workdays and nalo workday: working-day arithmetic over the holidays
// of the rule files (the main file and those of --also) and a weekend.
//
// The holidays of the years a command needs make the working days: the
// years of a count, the year of a day, the years a step reaches; each
// message of the rule files is reported once, not once a year.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/workdays.h"
#include "cli/options.h"
#include "cli/rule_files.h"

namespace twnalo::cli {

// Lists the years of rules one at a time, for commands that need only some
// of them. Reports each message of the files once (a bad line is met in
// every year) and counts them.
class YearLister {
public:
    // Its count of messages starts at the files' doubts: a file that reads
    // otherwise than written may have lost a holiday in any year.
    explicit YearLister(const RuleFileSet& rules) : rules_(rules), messages_(rules.Doubts()) {}

    // The holidays of year in the order ReplayYear gives them.
    std::vector<ListedHoliday> List(std::int32_t year);

    // The messages reported so far, and the files' doubts.
    int Messages() const { return messages_; }

private:
    const RuleFileSet& rules_;
    std::unordered_set<std::string> said_;
    int messages_ = 0;
};

// The dates of holidays, in their order.
std::vector<std::chrono::year_month_day> HolidayDates(const std::vector<ListedHoliday>& holidays);

// The holidays of rules in every covered year, 1900 to 2099, year by year
// in the order ReplayYear gives them. Reports each message of the files
// once (a bad line is met in every year) and adds their number to messages.
std::vector<ListedHoliday> CoveredHolidays(const RuleFileSet& rules, int& messages);

// The working days of those holidays with the weekend of options.
WorkdayCalendar MakeWorkdayCalendar(const std::vector<ListedHoliday>& holidays, const Options& options);

// The rule files of options read, their holidays of every covered year and
// the working days they make: what breaks and annotate answer from.
struct CoveredDays {
    RuleFileSet rules;  // that the holidays come from
    std::vector<ListedHoliday> holidays;
    WorkdayCalendar calendar;
    int messages = 0;  // reported while listing
};

// nullopt when a rule file cannot be read (reported).
std::optional<CoveredDays> ReadCoveredDays(const Options& options);

// kWorkdays: prints the number of working days from --from to --to, both
// included. Returns the exit status: 0, or 2 (and no count) when a rule
// file cannot be read or gave a message.
int RunWorkdays(const Options& options);

// kWorkday without a step: prints why the day is no working day (each
// holiday's name, or its weekday; exit 1) or that it is one (exit 0). With
// a step: prints the day that many working days away (exit 0); a day
// beyond the covered days is a usage error (exit 2). Either way a rule file
// that cannot be read or gave a message is exit 2, with no answer.
int RunWorkday(const Options& options);

}  // namespace twnalo::cli
