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
    std::vector<DaysOffRun> runs;
    sys_days day{from};
    // A run that holds from began before it: go back to its first day.
    while (day > first_covered && off(day) && off(day - days{1})) {
        day -= days{1};
    }
    while (day <= sys_days{to}) {
        if (!off(day)) {
            day += days{1};
            continue;
        }
        const sys_days first = day;
        while (day < last_covered && off(day + days{1})) {
            day += days{1};
        }
        const DaysOffRun run{year_month_day{first}, year_month_day{day}, first == first_covered, day == last_covered};
        if (run.Days() >= min_days || run.Cut()) {
            runs.push_back(run);
        }
        day += days{1};
    }
    return runs;
}

}  // namespace twnalo
