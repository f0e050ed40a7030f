/*
 * Evaluates one definition line for one year and names the field behind the answer. The years are
 * parsed and tested before the month and day rule are read, so a bad month outside the line's
 * years is answered with kNothing. A rule that yields a date ends in ask, where date_exists
 * decides between kHolds and kNoSuchDay; the other exits go through set. The views in the result
 * point into the caller's line, which must outlive it.
 */
#include "calendar/holiday_def_check.h"

#include <array>
#include <chrono>
#include <cmath>

#include "calendar/number_parse.h"

namespace twnalo {
namespace {

constexpr std::size_t kFieldCount = 5;

// The first five comma-separated fields; false when the line has fewer.
bool split_fields(std::string_view line, std::array<std::string_view, kFieldCount>& fields)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::size_t comma = line.find(',', start);
        // Empty fields count: "A,1,d1,2000," has four commas, so its fifth field is the empty rest
        // of the line. A fifth comma ends that field, and what follows is dropped.
        if (comma == std::string_view::npos) {
            if (i + 1 != kFieldCount) {
                return false;
            }
            fields[i] = line.substr(start);
        } else {
            fields[i] = line.substr(start, comma - start);
            start = comma + 1;
        }
    }
    return true;
}

std::uint16_t low16(std::int64_t value)
{
    // Month 65539 becomes 3 and -1 becomes 65535, so a number that parsed can still wrap into a
    // valid part or fail date_exists.
    return static_cast<std::uint16_t>(value);  // modulo 2^16
}

// The encoder's rule: year [1, 9999], month [1, 12], a day of that month.
// The bounds come first: chrono's month and day keep one byte only.
bool date_exists(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) {
        return false;
    }
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}.ok();
}

// 1 = Sunday ... 7 = Saturday, of a date that exists.
int day_of_week(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    const std::chrono::sys_days days{
        std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}};
    return static_cast<int>(std::chrono::weekday{days}.c_encoding()) + 1;
}

HolidayDefDiagnosis& set(HolidayDefDiagnosis& d, HolidayDefVerdict verdict, HolidayDefReason reason,
                         std::string_view field)
{
    d.verdict = verdict;
    d.reason = reason;
    d.field = field;
    return d;
}

// The date the line asks for; it holds when the encoder takes it.
HolidayDefDiagnosis& ask(HolidayDefDiagnosis& d, std::uint16_t y, std::uint16_t m, std::uint16_t day)
{
    d.year = y;
    d.month = m;
    d.day = day;
    return set(d, date_exists(y, m, day) ? HolidayDefVerdict::kHolds : HolidayDefVerdict::kNoSuchDay,
               HolidayDefReason::kNone, {});
}

}  // namespace

// The steps and their order are EvalHolidayDef's (holiday_def.cpp); a change
// to one belongs in both, and the agreement sweep in the tests holds them
// together.
HolidayDefDiagnosis DiagnoseHolidayDef(std::int32_t year, std::string_view line)
{
    using enum HolidayDefVerdict;
    using enum HolidayDefReason;
    HolidayDefDiagnosis d;

    std::array<std::string_view, kFieldCount> field;
    if (!split_fields(line, field)) {
        return set(d, kMalformed, kFewerThanFiveFields, {});
    }
    d.first_year = ParseSigned32(field[3]);
    if (!d.first_year) {
        return set(d, kMalformed, kFirstYearOutOfRange, field[3]);
    }
    // An empty last year takes the asked year, so the kAfterLastYear test cannot succeed for an
    // open-ended line.
    std::int32_t last_year = year;
    if (!field[4].empty()) {
        d.last_year = ParseSigned32(field[4]);
        if (!d.last_year) {
            return set(d, kMalformed, kLastYearOutOfRange, field[4]);
        }
        last_year = *d.last_year;
    }
    if (year < *d.first_year) {
        return set(d, kNothing, kBeforeFirstYear, field[3]);
    }
    if (year > last_year) {
        return set(d, kNothing, kAfterLastYear, field[4]);
    }
    d.name = field[0];

    const auto parsed_month = ParseSigned32(field[1]);
    if (!parsed_month) {
        return set(d, kMalformed, kMonthOutOfRange, field[1]);
    }
    const std::uint16_t y = low16(year);
    const std::uint16_t month = low16(*parsed_month);
    const std::string_view rule = field[2];

    if (rule.starts_with('d')) {
        const auto parsed_day = ParseUnsigned32(rule.substr(1));
        if (!parsed_day) {
            return set(d, kMalformed, kDayOutOfRange, rule);
        }
        return ask(d, y, month, low16(*parsed_day));
    }
    if (rule.starts_with('w')) {
        // day_of_week needs a date that exists, so the first of the month is tried before it is
        // called; month 13 ends here as kNoSuchDay.
        if (!date_exists(y, month, 1)) {
            return ask(d, y, month, 1);
        }
        const WeekdayRule r = ScanWeekdayRule(rule);
        const int m = day_of_week(y, month, 1);
        // With n = 2 and k = 2 in January 2024, which begins on a Monday (m = 2), this gives 14 +
        // 2 - 2 + 1 = 15; as k >= m, the first Monday lies in the opening week, so 7 comes off and
        // the 8th is left. With n = 5 in February 2021 the result is 29, which ask answers with
        // kNoSuchDay.
        std::int64_t day = 7 * std::int64_t{r.n} + r.k - m + 1;
        if (r.k >= m) {
            day -= 7;
        }
        return ask(d, y, month, low16(day));
    }
    if (rule.starts_with("eqx")) {
        if (month != 3 && month != 9) {
            return set(d, kNothing, kEquinoxMonth, field[1]);
        }
        // Outside these years the fixed 21 or 23 stands. Inside, year / 4 drops its remainder:
        // March 2024 gives about 490.66 - 506 + 35.84 = 20.50, floored to 20.
        const bool in_range = year >= 1900 && year <= 2099;
        std::uint16_t day = month == 3 ? 21 : 23;
        if (in_range && month == 3) {
            day = low16(static_cast<std::int64_t>(std::floor(year * 0.24242 - (year / 4) + 35.84)));
        } else if (in_range) {
            day = low16(static_cast<std::int64_t>(std::floor(year * 0.24204 - (year / 4) + 39.01)));
        }
        return ask(d, y, month, day);
    }
    return set(d, kNothing, kUnknownDayRule, rule);
}

}  // namespace twnalo
