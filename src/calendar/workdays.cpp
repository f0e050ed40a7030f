#include "calendar/workdays.h"

#include <algorithm>
#include <bit>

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

WorkdayCalendar::WorkdayCalendar(const std::vector<year_month_day>& holidays, WeekdaySet weekend)
    : weekend_(weekend)
{
    const auto words = static_cast<std::size_t>((kCoveredDays + 63) / 64);
    holiday_bits_.assign(words, 0);
    for (const year_month_day& date : holidays) {
        if (IsCoveredDay(date)) {
            const auto i = static_cast<std::uint64_t>(index_of(date));
            holiday_bits_[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    // The weekend's bits repeat every 7 days: a word's pattern is that of
    // the word 7 words before it, so 7 words are made day by day.
    std::vector<std::uint64_t> weekend_bits(words, 0);
    const unsigned first_weekday = std::chrono::weekday{kFirst}.c_encoding();  // [0, 6]
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(7 * 64, words * 64); ++i) {
        if (weekend_.Contains(std::chrono::weekday{static_cast<unsigned>((first_weekday + i) % 7)})) {
            weekend_bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    for (std::size_t w = 7; w < words; ++w) {
        weekend_bits[w] = weekend_bits[w - 7];
    }
    workday_bits_.resize(words);
    workdays_before_word_.resize(words + 1);
    std::int32_t count = 0;
    for (std::size_t w = 0; w < words; ++w) {
        workday_bits_[w] = ~(holiday_bits_[w] | weekend_bits[w]);
        workdays_before_word_[w] = count;
        count += std::popcount(workday_bits_[w]);
    }
    // The days after the last covered one are no working days.
    const unsigned tail = static_cast<unsigned>(kCoveredDays % 64);
    if (tail != 0) {
        count -= std::popcount(workday_bits_.back() & ~((std::uint64_t{1} << tail) - 1));
        workday_bits_.back() &= (std::uint64_t{1} << tail) - 1;
    }
    workdays_before_word_[words] = count;
}

std::int64_t WorkdayCalendar::rank(std::int64_t i) const
{
    const auto word = static_cast<std::size_t>(i / 64);
    const unsigned bit = static_cast<unsigned>(i % 64);
    std::int64_t r = workdays_before_word_[word];
    if (bit != 0) {
        r += std::popcount(workday_bits_[word] & ((std::uint64_t{1} << bit) - 1));
    }
    return r;
}

WorkdayCalendar::Day WorkdayCalendar::Classify(const year_month_day& date) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    const auto i = static_cast<std::uint64_t>(index_of(date));
    Day day;
    day.weekday = std::chrono::weekday{sys_days{date}};
    day.weekend = weekend_.Contains(day.weekday);
    day.holiday = (holiday_bits_[i / 64] >> (i % 64) & 1) != 0;
    day.workday = (workday_bits_[i / 64] >> (i % 64) & 1) != 0;
    return day;
}

sys_days WorkdayCalendar::FirstFrom(sys_days day, bool workday) const
{
    const std::int64_t i = (day - kFirst).count();
    TWNALO_ASSERT(i >= 0 && i < kCoveredDays);
    // The days after the last covered one are no working days, in the last
    // word: a search for one ends there.
    const auto word = [&](std::size_t w) { return workday ? workday_bits_[w] : ~workday_bits_[w]; };
    std::size_t w = static_cast<std::size_t>(i / 64);
    std::uint64_t bits = word(w) & (~std::uint64_t{0} << (i % 64));
    while (bits == 0 && ++w < workday_bits_.size()) {
        bits = word(w);
    }
    const std::int64_t found =
        bits == 0 ? kCoveredDays : static_cast<std::int64_t>(w * 64) + std::countr_zero(bits);
    return kFirst + std::chrono::days{std::min(found, kCoveredDays)};
}

std::int64_t WorkdayCalendar::Count(const year_month_day& from, const year_month_day& to) const
{
    TWNALO_ASSERT(IsCoveredDay(from) && IsCoveredDay(to));
    if (from > to) {
        return 0;
    }
    return rank(index_of(to) + 1) - rank(index_of(from));
}

std::optional<year_month_day> WorkdayCalendar::Step(const year_month_day& date, std::int64_t n) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    // The answer is the working day of rank k (the k-th of the covered days,
    // from 1): after date, rank the working days up to date and count on; at
    // or before it, count back from the working days before date.
    const std::int64_t i = index_of(date);
    const std::int64_t total = workdays_before_word_.back();
    std::int64_t k = 0;
    if (n > 0) {
        const std::int64_t through = rank(i + 1);
        if (n > total - through) {
            return std::nullopt;
        }
        k = through + n;
    } else {
        const std::int64_t before = rank(i);
        // n == 0: the first working day at or after date.
        k = n == 0 ? before + 1 : before + n + 1;
        if (k < 1 || k > total) {
            return std::nullopt;
        }
    }
    // The word that holds it: the last whose count before it is below k.
    const auto after = std::lower_bound(workdays_before_word_.begin(), workdays_before_word_.end(), k);
    const auto word = static_cast<std::size_t>(after - workdays_before_word_.begin() - 1);
    std::uint64_t bits = workday_bits_[word];
    for (std::int64_t left = k - workdays_before_word_[word]; left > 1; --left) {
        bits &= bits - 1;  // drops the lowest working day
    }
    return day_at(static_cast<std::int64_t>(word) * 64 + std::countr_zero(bits));
}

WalkEnd WorkdayCalendar::rolled(const year_month_day& date, Roll roll) const
{
    TWNALO_ASSERT(IsCoveredDay(date));
    const auto following = [&] {
        const std::optional<year_month_day> day = Step(date, 0);
        return WalkEnd{day, !day};
    };
    const auto preceding = [&] {
        return WalkEnd{Classify(date).workday ? std::optional(date) : Step(date, -1), false};
    };
    // A day beyond the covered ones that a roll would reach lies in another
    // month than date, as every covered month ends within them.
    const auto same_month = [&](const WalkEnd& end) {
        return end.day && end.day->year() == date.year() && end.day->month() == date.month();
    };
    switch (roll) {
    case Roll::kFollowing:
        return following();
    case Roll::kPreceding:
        return preceding();
    case Roll::kModifiedFollowing:
        if (const WalkEnd end = following(); same_month(end)) {
            return end;
        }
        return preceding();
    case Roll::kModifiedPreceding:
        if (const WalkEnd end = preceding(); same_month(end)) {
            return end;
        }
        return following();
    }
    return {};
}

std::optional<year_month_day> WorkdayCalendar::Rolled(const year_month_day& date, Roll roll) const
{
    return rolled(date, roll).day;
}

std::optional<year_month_day> WorkdayCalendar::Offset(const year_month_day& date, std::int64_t n, Roll roll) const
{
    return Walk(date, n, roll).day;
}

WalkEnd WorkdayCalendar::Walk(const year_month_day& date, std::int64_t n, std::optional<Roll> roll) const
{
    const WalkEnd start = roll ? rolled(date, *roll) : WalkEnd{date};
    if (!start.day) {
        return start;
    }
    // From a working day, Step counts n working days on as numpy does.
    const std::optional<year_month_day> day = Step(*start.day, n);
    return {day, !day && n >= 0};
}

WalkEnd StepThroughYears(const HolidaysOfYear& holidays_of, WeekdaySet weekend, const year_month_day& date,
                         std::int64_t n, std::optional<Roll> roll)
{
    TWNALO_ASSERT(IsCoveredDay(date));
    const std::int32_t year = static_cast<int>(date.year());
    // The years listed, [first, last], and their holidays.
    std::int32_t first = year, last = year;
    std::vector<year_month_day> holidays;
    const auto list = [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t y = from; y <= to; ++y) {
            const std::vector<year_month_day> of_year = holidays_of(y);
            holidays.insert(holidays.end(), of_year.begin(), of_year.end());
        }
    };
    list(first, last);
    const auto listed = [&](const year_month_day& day) {
        const std::int32_t y = static_cast<int>(day.year());
        return y >= first && y <= last;
    };
    for (std::int32_t more = 1;; more *= 2) {
        // The years beside those listed: a roll or a short step from a year's
        // end or start reaches into them.
        const std::int32_t from = std::max(kFirstCoveredYear, first - more);
        const std::int32_t to = std::min(kLastCoveredYear, last + more);
        list(from, first - 1);
        list(last + 1, to);
        first = from;
        last = to;
        // A calendar whose unlisted years have no holidays: its answer is
        // the whole calendar's when every day the walk passes is in a listed
        // year, which holds when the rolled day and the answer are, as the
        // walk goes from one to the other.
        const WorkdayCalendar calendar(holidays, weekend);
        const std::optional<year_month_day> start = roll ? calendar.Rolled(date, *roll) : std::optional(date);
        const WalkEnd answer = calendar.Walk(date, n, roll);
        const bool all_listed = first == kFirstCoveredYear && last == kLastCoveredYear;
        if (all_listed || (start && answer.day && listed(*start) && listed(*answer.day))) {
            return answer;
        }
    }
}

}  // namespace twnalo
