#include "calendar/holiday_def.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/app_assert.h"
#include "platform/exception.h"

namespace twnalo {
namespace {

constexpr std::size_t kFieldCount = 5;

// The first five comma-separated fields, and in further the rest of the
// line after the fifth comma; false when the line has fewer. Every line of
// the file passes here once a read, so the bytes are looked at eight at a
// time: a word's bytes that equal ',' turn to zero under the XOR, and the
// exact zero-byte test (no borrow crosses a byte) marks each of them.
bool split_fields(std::string_view line, std::array<std::string_view, kFieldCount>& fields,
                  std::string_view& further)
{
    const char* const end = line.data() + line.size();
    const char* start = line.data();  // of the field being cut
    std::size_t field = 0;            // [0, kFieldCount)
    // Cuts the field that ends at comma; true at the fifth.
    const auto cut = [&](const char* comma) {
        fields[field] = std::string_view(start, static_cast<std::size_t>(comma - start));
        start = comma + 1;
        if (++field < kFieldCount) {
            return false;
        }
        further = std::string_view(start, static_cast<std::size_t>(end - start));
        return true;
    };
    const char* p = line.data();
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
        constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2Cu;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t x = word ^ kCommas;
            // The high bit of each byte that is zero in x, and of no other.
            std::uint64_t commas = ~(((x & kLow7) + kLow7) | x | kLow7);
            for (; commas != 0; commas &= commas - 1) {
                if (cut(p + std::countr_zero(commas) / 8)) {
                    return true;
                }
            }
        }
    }
    for (; p != end; ++p) {
        if (*p == ',' && cut(p)) {
            return true;
        }
    }
    if (field + 1 != kFieldCount) {
        return false;
    }
    fields[field] = std::string_view(start, static_cast<std::size_t>(end - start));
    return true;
}

std::uint16_t low16(std::int64_t value)
{
    return static_cast<std::uint16_t>(value);  // modulo 2^16
}

HolidayDayRule::Form form_of(std::string_view rule)
{
    if (rule.starts_with('d')) {
        return HolidayDayRule::Form::kFixedDay;
    }
    if (rule.starts_with('w')) {
        return HolidayDayRule::Form::kNthWeekday;
    }
    if (rule.starts_with("eqx")) {
        return HolidayDayRule::Form::kEquinox;
    }
    return HolidayDayRule::Form::kUnknown;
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

HolidayDefDiagnosis& set(HolidayDefDiagnosis& d, HolidayDefVerdict verdict, HolidayDefReason reason,
                         std::string_view field = {})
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
    if (const auto date = EncodableDate(y, m, day)) {
        d.date = *date;
        return set(d, HolidayDefVerdict::kHolds, HolidayDefReason::kNone);
    }
    return set(d, HolidayDefVerdict::kNoSuchDay, HolidayDefReason::kNone);
}

}  // namespace

HolidayDef ParseHolidayDef(std::string_view line)
{
    HolidayDef def;
    std::array<std::string_view, kFieldCount> field;
    if (!split_fields(line, field, def.further_fields)) {
        return def;
    }
    def.five_fields = true;
    def.name = field[0];
    def.month_field = field[1];
    def.rule_field = field[2];
    def.first_year_field = field[3];
    def.last_year_field = field[4];
    def.first_year = ParseSigned32(field[3]);
    if (!field[4].empty()) {
        def.last_year = ParseSigned32(field[4]);
    }
    return def;
}

HolidayDayRule ReadDayRule(const HolidayDef& def)
{
    HolidayDayRule rule;
    rule.month = ParseSigned32(def.month_field);
    rule.form = form_of(def.rule_field);
    if (rule.form == HolidayDayRule::Form::kFixedDay) {
        rule.day = ParseUnsigned32(def.rule_field.substr(1));
    } else if (rule.form == HolidayDayRule::Form::kNthWeekday) {
        rule.weekday = ScanWeekdayRule(def.rule_field);
    }
    return rule;
}

HolidayDefDiagnosis EvaluateHolidayDef(const HolidayDef& def, std::int32_t year)
{
    using enum HolidayDefVerdict;
    using enum HolidayDefReason;
    using Form = HolidayDayRule::Form;
    HolidayDefDiagnosis d;

    if (!def.five_fields) {
        return set(d, kMalformed, kFewerThanFiveFields);
    }
    d.first_year = def.first_year;
    if (!def.first_year) {
        return set(d, kMalformed, kFirstYearOutOfRange, def.first_year_field);
    }
    std::int32_t last_year = year;
    if (!def.open_ended()) {
        d.last_year = def.last_year;
        if (!def.last_year) {
            return set(d, kMalformed, kLastYearOutOfRange, def.last_year_field);
        }
        last_year = *def.last_year;
    }
    // Outside its years the rest of the line is never looked at, so a bad
    // month or day rule there goes unnoticed.
    if (year < *def.first_year) {
        return set(d, kNothing, kBeforeFirstYear, def.first_year_field);
    }
    if (year > last_year) {
        return set(d, kNothing, kAfterLastYear, def.last_year_field);
    }
    d.in_years = true;
    d.name = def.name;

    const HolidayDayRule rule = ReadDayRule(def);
    if (!rule.month) {
        return set(d, kMalformed, kMonthOutOfRange, def.month_field);
    }
    const std::uint16_t y = low16(year);
    const std::uint16_t month = low16(*rule.month);

    switch (rule.form) {
    case Form::kFixedDay:
        if (!rule.day) {
            return set(d, kMalformed, kDayOutOfRange, def.rule_field);
        }
        return ask(d, y, month, low16(*rule.day));
    case Form::kNthWeekday: {
        const auto first = EncodableDate(y, month, 1);
        if (!first) {
            return ask(d, y, month, 1);
        }
        // Counted from the weekday m of the first of the month; 64 bits, as
        // n may be anything a 32-bit number holds.
        const int m = DayOfWeek(*first);  // [1, 7]
        std::int64_t day = 7 * std::int64_t{rule.weekday.n} + rule.weekday.k - m + 1;
        if (rule.weekday.k >= m) {
            day -= 7;
        }
        return ask(d, y, month, low16(day));
    }
    case Form::kEquinox:
        if (month != 3 && month != 9) {
            return set(d, kNothing, kEquinoxMonth, def.month_field);
        }
        return ask(d, y, month, equinox_day(year, month));
    case Form::kUnknown:
        break;
    }
    return set(d, kNothing, kUnknownDayRule, def.rule_field);
}

HolidayDefDiagnosis DiagnoseHolidayDef(std::int32_t year, std::string_view line)
{
    return EvaluateHolidayDef(ParseHolidayDef(line), year);
}

int EvalHolidayDef(std::int32_t year, const std::string& rstrHolidayDef, std::string& name, TDateTime& date)
{
    TWNALO_ASSERT(rstrHolidayDef.empty() == false);

    const HolidayDefDiagnosis d = DiagnoseHolidayDef(year, rstrHolidayDef);
    if (d.in_years) {
        name.assign(d.name);
    }
    switch (d.verdict) {
    case HolidayDefVerdict::kHolds:
        date = DateTimeOf(d.date);
        return kHolidayDefHolds;
    case HolidayDefVerdict::kMalformed:
        return kHolidayDefMalformed;
    case HolidayDefVerdict::kNoSuchDay:
        throw EConvertError(kDateConvertErrorMessage);
    case HolidayDefVerdict::kNothing:
        break;
    }
    return kHolidayDefNothing;
}

}  // namespace twnalo
