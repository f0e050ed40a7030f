#pragma once
// Runs of days off: the long breaks (連休) a year gives, such as Golden
// Week, as a working-day calendar sees them.

#include <chrono>
#include <cstdint>
#include <vector>

#include "calendar/workdays.h"

namespace twnalo {

// Consecutive days that are no working days, first to last, both included.
struct DaysOffRun {
    std::chrono::year_month_day first, last;

    std::int64_t Days() const { return (std::chrono::sys_days{last} - std::chrono::sys_days{first}).count() + 1; }
    bool operator==(const DaysOffRun&) const = default;
};

// Every run of at least min_days days off that has a day from from to to,
// in date order, each whole: a run that begins before from or ends after to
// is given from its first day to its last, as far as the covered days go.
// from and to must be covered (asserted); none when from is after to.
std::vector<DaysOffRun> RunsOfDaysOff(const WorkdayCalendar& calendar, const std::chrono::year_month_day& from,
                                      const std::chrono::year_month_day& to, std::int64_t min_days);

}  // namespace twnalo
