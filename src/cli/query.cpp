#include "cli/query.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "calendar/covered_years.h"
#include "cli/output.h"
#include "cli/format_choice.h"
#include "cli/rule_files.h"
#include "cli/run.h"

namespace twnalo::cli {
namespace {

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

}  // namespace

int RunQuery(const Options& options)
{
    const std::optional<RuleFileSet> rules = ReadRuleFiles(options);
    if (!rules) {
        return kExitError;
    }
    SayIfBeyondCoveredRules(*rules, options.dates);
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
        const std::unique_ptr<RowFormat> format =
            MakeRowFormat(options.format, options.dates.size() > 1 ? RowsOf::kSeveralDays : RowsOf::kOneDay);
        std::map<std::chrono::sys_days, int> asked;  // each day's answers so far
        WriteOut(format->Begin());
        for (const std::chrono::year_month_day& date : options.dates) {
            const std::vector<ListedHoliday> rows = HolidaysOnDate(listed.Of(static_cast<int>(date.year())), date);
            format->Repeat(rows, asked[std::chrono::sys_days{date}]++);
            for (const ListedHoliday& row : rows) {
                WriteOut(format->Row(row));  // a day's rows are few
            }
            if (rows.empty()) {
                WriteOut(format->DayWithoutRows(date));
            }
        }
        WriteOut(format->End());
    }
    return Finish(all_holidays, messages);
}

}  // namespace twnalo::cli
