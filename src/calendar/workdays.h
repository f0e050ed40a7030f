#pragma once
// Working days: the days that are neither a weekend day nor a holiday, over
// the days the holiday file covers, 1900-01-01 to 2099-12-31.
//
// A WorkdayCalendar is built once from the holiday dates of those years and
// a weekend; from then on a count over any range and a step of any length
// are each answered by a look-up or a binary search, never by walking the
// days. It keeps one bit a day and a count every 64 days, about 20 KB: a
// whole nalo process builds one, and pages it touches cost more than the
// arithmetic.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/covered_years.h"
#include "platform/app_assert.h"

namespace twnalo {

// A set of weekdays, such as a weekend.
class WeekdaySet {
public:
    constexpr WeekdaySet() = default;  // no day

    static constexpr WeekdaySet SaturdaySunday()
    {
        WeekdaySet s;
        s.Add(std::chrono::Saturday);
        s.Add(std::chrono::Sunday);
        return s;
    }

    constexpr void Add(std::chrono::weekday day) { bits_ |= bit(day); }
    constexpr bool Contains(std::chrono::weekday day) const { return (bits_ & bit(day)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const WeekdaySet&) const = default;

private:
    static constexpr std::uint8_t bit(std::chrono::weekday day) { return std::uint8_t(1u << day.c_encoding()); }
    std::uint8_t bits_ = 0;  // bit c_encoding(): 0 = Sunday ... 6 = Saturday
};

// How a day off is moved to a working day, as numpy's busday_offset names
// the conventions of business-day arithmetic.
enum class Roll {
    kFollowing,          // the next working day
    kPreceding,          // the working day before
    kModifiedFollowing,  // the next, unless that is in another month: then the one before
    kModifiedPreceding,  // the one before, unless that is in another month: then the next
};

// Where a walk over the working days ends: the day it reaches, or, when
// that day would lie outside the covered days, the end it left them by.
struct WalkEnd {
    std::optional<std::chrono::year_month_day> day;
    // True when there is no day as the walk left past the last covered day;
    // false with a day, or when it left before the first.
    bool after = false;

    bool operator==(const WalkEnd&) const = default;
};

class WorkdayCalendar {
public:
    // What a covered day is.
    struct Day {
        bool workday = false;
        bool holiday = false;
        bool weekend = false;  // its weekday is in the weekend, holiday or not
        std::chrono::weekday weekday;
    };

    // holidays in any order, a date any number of times; a date outside the
    // covered days is left out.
    WorkdayCalendar(const std::vector<std::chrono::year_month_day>& holidays, WeekdaySet weekend);

    // The verdict on date, which must be covered (asserted).
    Day Classify(const std::chrono::year_month_day& date) const;

    // Classify's verdicts of covered day i, from 0 for 1900-01-01: one bit
    // looked up with no date arithmetic, for callers that ask of millions
    // of days at a time (the C library's vectors).
    bool HolidayAt(std::int64_t i) const { return bit_at(holiday_bits_, i); }
    bool WorkdayAt(std::int64_t i) const { return bit_at(workday_bits_, i); }

    // The first day from day on, day itself included, that is a working day
    // (workday true) or no working day (false); the day after the last
    // covered day when no covered day is. day must be covered (asserted).
    // A look at the bits of 64 days at a time, for a walk over runs of days.
    std::chrono::sys_days FirstFrom(std::chrono::sys_days day, bool workday) const;

    // The working days from from to to, both included; 0 when from is after
    // to. Both must be covered (asserted).
    std::int64_t Count(const std::chrono::year_month_day& from, const std::chrono::year_month_day& to) const;

    // The day n working days after date (n > 0) or -n working days before it
    // (n < 0), date itself not counted; for n == 0, date when it is a working
    // day and the next working day otherwise. nullopt when that day would
    // lie outside the covered days. date must be covered (asserted).
    std::optional<std::chrono::year_month_day> Step(const std::chrono::year_month_day& date, std::int64_t n) const;

    // date itself when it is a working day; otherwise the working day that
    // roll moves it to. nullopt when that day would lie outside the covered
    // days. date must be covered (asserted).
    std::optional<std::chrono::year_month_day> Rolled(const std::chrono::year_month_day& date, Roll roll) const;

    // numpy's busday_offset: date rolled by roll, then n working days on
    // from there (back for n < 0). nullopt when a day on the way would lie
    // outside the covered days. date must be covered (asserted).
    std::optional<std::chrono::year_month_day> Offset(const std::chrono::year_month_day& date, std::int64_t n,
                                                      Roll roll) const;

    // Offset with a roll, Step without, and when the answer lies outside
    // the covered days the end the walk left them by: that of the roll when
    // the roll leaves them (the last one tried for a modified roll), else
    // that of the step (after for n >= 0).
    WalkEnd Walk(const std::chrono::year_month_day& date, std::int64_t n, std::optional<Roll> roll) const;

private:
    static bool bit_at(const std::vector<std::uint64_t>& bits, std::int64_t i)
    {
        TWNALO_ASSERT(i >= 0 && static_cast<std::uint64_t>(i) < bits.size() * 64);
        const auto u = static_cast<std::uint64_t>(i);
        return (bits[u / 64] >> (u % 64) & 1) != 0;
    }

    // Rolled, with the end a roll that leaves the covered days leaves by.
    WalkEnd rolled(const std::chrono::year_month_day& date, Roll roll) const;

    // The working days among the first i covered days.
    std::int64_t rank(std::int64_t i) const;

    WeekdaySet weekend_;
    // Bit i % 64 of word i / 64 for covered day i (from 0, 1900-01-01).
    std::vector<std::uint64_t> holiday_bits_, workday_bits_;
    // [w]: the working days before word w of workday_bits_; one more entry
    // than words, so that back() is the total.
    std::vector<std::int32_t> workdays_before_word_;
};

// The holiday dates of one covered year.
using HolidaysOfYear = std::function<std::vector<std::chrono::year_month_day>(std::int32_t year)>;

// What WorkdayCalendar::Walk answers for the calendar of weekend and the holidays of every covered year, asking
// holidays_of only for the years the walk reaches: the year of date and
// those beside it first, and more years, each asked once, only when the
// answer lies beyond them. A step near 2026 lists three years, not 200.
WalkEnd StepThroughYears(const HolidaysOfYear& holidays_of, WeekdaySet weekend, const std::chrono::year_month_day& date,
                         std::int64_t n, std::optional<Roll> roll);

}  // namespace twnalo
