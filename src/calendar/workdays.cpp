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

}  // namespace

bool IsCoveredDay(const year_month_day& date)
{
    return date.ok() && date >= kFirstCoveredDay && date <= kLastCoveredDay;
}

WorkdayCalendar::WorkdayCalendar(std::vector<ListedHoliday> holidays, WeekdaySet weekend)
    : holidays_(std::move(holidays)), weekend_(weekend)
{
    std::erase_if(holidays_, [](const ListedHoliday& h) { return !IsCoveredDay(h.date); });
    // A whole nalo process builds one calendar, so building is kept to a
    // few plain passes over the days: no sorting, no date arithmetic a day.
    const auto days = static_cast<std::size_t>(kCoveredDays);
    std::vector<std::uint8_t> day_off(days);
    const unsigned first_weekday = std::chrono::weekday{kFirst}.c_encoding();  // [0, 6]
    for (unsigned w = 0; w < 7; ++w) {
        if (weekend_.Contains(std::chrono::weekday{w})) {
            for (std::size_t i = (w + 7 - first_weekday) % 7; i < days; i += 7) {
                day_off[i] = 1;
            }
        }
    }
    for (const ListedHoliday& h : holidays_) {
        day_off[static_cast<std::size_t>(index_of(h.date))] = 1;
    }
    workdays_before_.resize(days + 1);
    std::int32_t count = 0;
    for (std::size_t i = 0; i < days; ++i) {
        workdays_before_[i] = count;
        count += 1 - day_off[i];
    }
    workdays_before_[days] = count;
}

WorkdayCalendar::Day WorkdayCalendar::Classify(const year_month_day& date) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    Day day;
    day.weekday = std::chrono::weekday{sys_days{date}};
    day.weekend = weekend_.Contains(day.weekday);
    // A scan of a few thousand holidays: a process asks about one day.
    for (const ListedHoliday& h : holidays_) {
        if (h.date == date) {
            day.holidays.push_back(&h);
        }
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
