#include "calendar/workdays.h"

#include <algorithm>

#include "platform/app_assert.h"

namespace twnalo {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

const sys_days kFirst{kFirstCoveredDay};
const std::int64_t kCoveredDays = (sys_days{kLastCoveredDay} - kFirst).count() + 1;  // 73,049

// [0, kCoveredDays) for a covered day.
std::int64_t index_of(const year_month_day& date)
{
    return (sys_days{date} - kFirst).count();
}

year_month_day day_at(std::int64_t index)
{
    return year_month_day{kFirst + std::chrono::days{index}};
}

bool earlier(const ListedHoliday& a, const ListedHoliday& b)
{
    return a.date < b.date;
}

}  // namespace

bool IsCoveredDay(const year_month_day& date)
{
    return date.ok() && date >= kFirstCoveredDay && date <= kLastCoveredDay;
}

WorkdayCalendar::WorkdayCalendar(std::vector<ListedHoliday> holidays, WeekdaySet weekend) : weekend_(weekend)
{
    std::erase_if(holidays, [](const ListedHoliday& h) { return !IsCoveredDay(h.date); });
    std::stable_sort(holidays.begin(), holidays.end(), earlier);
    holidays_ = std::move(holidays);

    workdays_before_.resize(static_cast<std::size_t>(kCoveredDays) + 1);
    auto next_holiday = holidays_.begin();
    std::chrono::weekday weekday{kFirst};
    std::int32_t count = 0;
    for (std::int64_t i = 0; i < kCoveredDays; ++i, ++weekday) {
        bool holiday = false;
        for (; next_holiday != holidays_.end() && index_of(next_holiday->date) == i; ++next_holiday) {
            holiday = true;
        }
        workdays_before_[static_cast<std::size_t>(i)] = count;
        if (!holiday && !weekend_.Contains(weekday)) {
            ++count;
        }
    }
    workdays_before_.back() = count;
}

WorkdayCalendar::Day WorkdayCalendar::Classify(const year_month_day& date) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    Day day;
    day.weekday = std::chrono::weekday{sys_days{date}};
    day.weekend = weekend_.Contains(day.weekday);
    const ListedHoliday key{date, {}, 0};
    const auto [first, last] = std::equal_range(holidays_.begin(), holidays_.end(), key, earlier);
    for (auto it = first; it != last; ++it) {
        day.holidays.push_back(&*it);
    }
    day.workday = !day.weekend && day.holidays.empty();
    return day;
}

std::int64_t WorkdayCalendar::Count(const year_month_day& from, const year_month_day& to) const
{
    TWNALO_ASSERT(IsCoveredDay(from) && IsCoveredDay(to));
    if (from > to) {
        return 0;
    }
    return workdays_before_[static_cast<std::size_t>(index_of(to) + 1)] -
           workdays_before_[static_cast<std::size_t>(index_of(from))];
}

std::optional<year_month_day> WorkdayCalendar::Step(const year_month_day& date, std::int64_t n) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    // The answer is the working day of rank k (the k-th of the covered days,
    // from 1): after date, rank the working days up to date and count on; at
    // or before it, count back from the working days before date.
    const std::int64_t i = index_of(date);
    const std::int64_t total = workdays_before_.back();
    std::int64_t k = 0;
    if (n > 0) {
        const std::int64_t through = workdays_before_[static_cast<std::size_t>(i + 1)];
        if (n > total - through) {
            return std::nullopt;
        }
        k = through + n;
    } else {
        const std::int64_t before = workdays_before_[static_cast<std::size_t>(i)];
        // n == 0: the first working day at or after date.
        k = n == 0 ? before + 1 : before + n + 1;
        if (k < 1 || k > total) {
            return std::nullopt;
        }
    }
    // The first entry that reaches k stands just after the day of rank k.
    const auto it = std::lower_bound(workdays_before_.begin(), workdays_before_.end(), k);
    return day_at(it - workdays_before_.begin() - 1);
}

}  // namespace twnalo
