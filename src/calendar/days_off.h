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
    // The run reaches the first (the last) covered day: what lies beyond is
    // not known, so it may have begun earlier (go on later) than first
    // (last), and be longer than Days().
    bool cut_at_start = false, cut_at_end = false;

    std::int64_t Days() const { return (std::chrono::sys_days{last} - std::chrono::sys_days{first}).count() + 1; }
    bool Cut() const { return cut_at_start || cut_at_end; }
    bool operator==(const DaysOffRun&) const = default;
};

// Every run of at least min_days days off that has a day from from to to,
// in date order, each whole: a run that begins before from or ends after to
// is given from its first day to its last, as far as the covered days go.
// A run cut by an end of the covered days is given whatever its length, as
// it may be as long as any. from and to must be covered (asserted); none
// when from is after to.
std::vector<DaysOffRun> RunsOfDaysOff(const WorkdayCalendar& calendar, const std::chrono::year_month_day& from,
                                      const std::chrono::year_month_day& to, std::int64_t min_days);

}  // namespace twnalo
