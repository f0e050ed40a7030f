#include "calendar/days_off.h"

#include "platform/app_assert.h"

namespace twnalo {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::vector<DaysOffRun> RunsOfDaysOff(const WorkdayCalendar& calendar, const year_month_day& from,
                                      const year_month_day& to, std::int64_t min_days)
{
    TWNALO_ASSERT(IsCoveredDay(from) && IsCoveredDay(to));
    const sys_days first_covered{kFirstCoveredDay}, last_covered{kLastCoveredDay};
    const auto off = [&](sys_days day) { return !calendar.Classify(year_month_day{day}).workday; };
    sys_days day{from};
    // A run that holds from began before it: go back to its first day.
    while (day > first_covered && off(day) && off(day - days{1})) {
        day -= days{1};
    }
    // From run to run, each from its first day off to the working day after it.
    std::vector<DaysOffRun> runs;
    while (day <= last_covered) {
        const sys_days first = calendar.FirstFrom(day, false);
        if (first > sys_days{to}) {
            break;
        }
        const sys_days after = calendar.FirstFrom(first, true);
        const sys_days last = after - days{1};
        const bool cut_at_start = first == first_covered, cut_at_end = last == last_covered;
        // Most runs are weekends, too short: dates are made for the rest alone.
        if ((after - first).count() >= min_days || cut_at_start || cut_at_end) {
            runs.push_back(DaysOffRun{year_month_day{first}, year_month_day{last}, cut_at_start, cut_at_end});
        }
        day = after;
    }
    return runs;
}

}  // namespace twnalo
