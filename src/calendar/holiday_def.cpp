#include "calendar/holiday_def.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calendar/number_parse.h"
#include "platform/app_assert.h"

namespace twnalo {
namespace {

constexpr std::size_t kFieldCount = 5;

// The first five comma-separated fields; false when the line has fewer.
// A plain loop: the fields are a few bytes long, shorter than what a call of
// memchr (string_view::find) pays for before it finds anything.
bool split_fields(std::string_view line, std::array<std::string_view, kFieldCount>& fields)
{
    std::size_t field = 0;  // [0, kFieldCount)
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',') {
            fields[field] = line.substr(start, i - start);
            if (++field == kFieldCount) {
                return true;  // the rest of the line is further fields
            }
            start = i + 1;
        }
    }
    if (field + 1 != kFieldCount) {
        return false;
    }
    fields[field] = line.substr(start);
    return true;
}

std::uint16_t low16(std::int64_t value)
{
    return static_cast<std::uint16_t>(value);  // modulo 2^16
}

// The n-th weekday k of the month, counted from the weekday of its first day.
// May throw EConvertError while encoding the first of the month.
std::uint16_t nth_weekday_day(std::int32_t year, std::uint16_t month, std::string_view rule)
{
    const WeekdayRule r = ScanWeekdayRule(rule);
    const int m = DayOfWeek(EncodeDate(low16(year), month, 1));  // [1, 7]
    // 64 bits: n may be anything a 32-bit number holds.
    std::int64_t day = 7 * std::int64_t{r.n} + r.k - m + 1;
    if (r.k >= m) {
        day -= 7;
    }
    return low16(day);
}

// The equinox day of month 3 or 9 by the fixed formula, valid 1900-2099.
std::uint16_t equinox_day(std::int32_t year, std::uint16_t month)
{
    const bool in_range = year >= 1900 && year <= 2099;
    if (month == 3) {
        return in_range ? low16(static_cast<std::int64_t>(std::floor(year * 0.24242 - (year / 4) + 35.84))) : 21;
    }
    return in_range ? low16(static_cast<std::int64_t>(std::floor(year * 0.24204 - (year / 4) + 39.01))) : 23;
}

}  // namespace

int EvalHolidayDef(std::int32_t year, const std::string& rstrHolidayDef, std::string& name, TDateTime& date)
{
    TWNALO_ASSERT(rstrHolidayDef.empty() == false);

    std::array<std::string_view, kFieldCount> field;
    if (!split_fields(rstrHolidayDef, field)) {
        return kHolidayDefMalformed;
    }
    const auto first_year = ParseSigned32(field[3]);
    if (!first_year) {
        return kHolidayDefMalformed;
    }
    std::int32_t last_year = year;
    if (!field[4].empty()) {
        const auto parsed = ParseSigned32(field[4]);
        if (!parsed) {
            return kHolidayDefMalformed;
        }
        last_year = *parsed;
    }
    // Outside its years the rest of the line is never looked at, so a bad
    // month or day rule there goes unnoticed.
    if (year < *first_year || year > last_year) {
        return kHolidayDefNothing;
    }
    name.assign(field[0]);

    const auto parsed_month = ParseSigned32(field[1]);
    if (!parsed_month) {
        return kHolidayDefMalformed;
    }
    const std::uint16_t month = low16(*parsed_month);
    const std::string_view rule = field[2];

    std::uint16_t day = 0;
    if (rule.starts_with('d')) {
        const auto parsed_day = ParseUnsigned32(rule.substr(1));
        if (!parsed_day) {
            return kHolidayDefMalformed;
        }
        day = low16(*parsed_day);
    } else if (rule.starts_with('w')) {
        day = nth_weekday_day(year, month, rule);
    } else if (rule.starts_with("eqx") && (month == 3 || month == 9)) {
        day = equinox_day(year, month);
    } else {
        return kHolidayDefNothing;
    }
    date = EncodeDate(low16(year), month, day);
    return kHolidayDefHolds;
}

}  // namespace twnalo
