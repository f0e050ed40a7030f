/*
 * Answers a definition line for a year in two stages: a parse that cuts the line and reads its
 * numbers whatever the year, and an evaluation that decides which of them matter in that year. A
 * number that does not read is kept as an empty optional, so that evaluation can report the first
 * bad field in its own fixed order. Rules that yield a date all end in one helper, which lets the
 * date encoder decide whether the day exists. EvalHolidayDef only translates the resulting
 * diagnosis into a code or an exception.
 */
#include "calendar/holiday_def.h"

#include <array>
#include <cmath>

#include "calendar/covered_years.h"
#include "platform/app_assert.h"
#include "platform/exception.h"
#include "words/rule_file_messages.h"

namespace twnalo {
namespace {

constexpr std::size_t kFieldCount = 5;

// The first five comma-separated fields, and in further the rest of the
// line after the fifth comma; false when the line has fewer.
bool split_fields(std::string_view line, std::array<std::string_view, kFieldCount>& fields,
                  std::string_view& further)
{
    // Each of the first four fields must end in a comma; the fifth may end with the line, so
    // "A,3,eqx,2000," has five fields, the last one empty.
    for (std::size_t field = 0; field + 1 < kFieldCount; ++field) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            return false;
        }
        fields[field] = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    const std::size_t comma = line.find(',');
    // Without a fifth comma, comma is npos and substr takes all that is left.
    fields[kFieldCount - 1] = line.substr(0, comma);
    further = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    return true;
}

// Out-of-range parts wrap before the encoder sees them: 65539 becomes 3 and passes for March,
// while -1 becomes 65535 and is refused.
std::uint16_t low16(std::int64_t value)
{
    return static_cast<std::uint16_t>(value);  // modulo 2^16
}

DayRuleForm form_of(std::string_view rule)
{
    if (rule.starts_with('d')) {
        return DayRuleForm::kFixedDay;
    }
    if (rule.starts_with('w')) {
        return DayRuleForm::kNthWeekday;
    }
    if (rule.starts_with("eqx")) {
        return DayRuleForm::kEquinox;
    }
    return DayRuleForm::kOther;
}

// The equinox day of month 3 or 9 by the fixed formula, which holds in the
// covered years; 21 and 23 outside them.
std::uint16_t equinox_day(std::int32_t year, std::uint16_t month)
{
    const bool in_range = IsCoveredYear(year);
    if (month == 3) {
        // year / 4 is an integer division, which the formula relies on: for 2024, 490.658 - 506 +
        // 35.84 = 20.498, so 20 March.
        return in_range ? low16(static_cast<std::int64_t>(std::floor(year * 0.24242 - (year / 4) + 35.84))) : 21;
    }
    return in_range ? low16(static_cast<std::int64_t>(std::floor(year * 0.24204 - (year / 4) + 39.01))) : 23;
}

HolidayDefDiagnosis& set(HolidayDefDiagnosis& d, HolidayDefVerdict verdict, HolidayDefCause cause,
                         std::string_view field = {})
{
    d.verdict = verdict;
    d.cause = cause;
    d.field = field;
    return d;
}

// The date the line asks for; it holds when the encoder takes it.
HolidayDefDiagnosis& ask(HolidayDefDiagnosis& d, std::uint16_t y, std::uint16_t m, std::uint16_t day)
{
    // Stored before the encoder is asked, so that a kNoSuchDay diagnosis still tells which date
    // was wanted.
    d.year = y;
    d.month = m;
    d.day = day;
    if (const auto date = EncodableDate(y, m, day)) {
        d.date = *date;
        return set(d, HolidayDefVerdict::kHolds, HolidayDefCause::kNone);
    }
    return set(d, HolidayDefVerdict::kNoSuchDay, HolidayDefCause::kNone);
}

// The month and the day rule of def (well_formed).
HolidayDayRule read_day_rule(const HolidayDef& def)
{
    HolidayDayRule rule;
    rule.month = ParseSigned32(def.month_field);
    rule.form = form_of(def.rule_field);
    if (rule.form == DayRuleForm::kFixedDay) {
        rule.day = ParseUnsigned32(def.rule_field.substr(1));
    } else if (rule.form == DayRuleForm::kNthWeekday) {
        rule.weekday = ScanWeekdayRule(def.rule_field);
    }
    return rule;
}

}  // namespace

HolidayDef ParseHolidayDef(std::string_view line)
{
    HolidayDef def;
    std::array<std::string_view, kFieldCount> field;
    if (!split_fields(line, field, def.further_fields)) {
        return def;
    }
    def.well_formed = true;
    def.name = field[0];
    def.month_field = field[1];
    def.rule_field = field[2];
    def.first_year_field = field[3];
    def.last_year_field = field[4];
    def.first_year = ParseSigned32(field[3]);
    // An empty last year is left unparsed; open_ended() then tells it from one that is out of
    // range, as both leave last_year empty.
    if (!field[4].empty()) {
        def.last_year = ParseSigned32(field[4]);
    }
    def.day_rule = read_day_rule(def);
    // Both bounds stay wide open unless both years read. Narrowing by a good first year alone
    // would let ListHolidays skip a line whose last year is bad, instead of recording it.
    if (def.first_year && (def.open_ended() || def.last_year)) {
        def.evaluated_from = *def.first_year;
        if (!def.open_ended()) {
            def.evaluated_to = *def.last_year;
        }
    }
    return def;
}

HolidayDefDiagnosis EvaluateHolidayDef(const HolidayDef& def, std::int32_t year)
{
    using enum HolidayDefVerdict;
    using enum HolidayDefCause;
    HolidayDefDiagnosis d;

    if (!def.well_formed) {
        return set(d, kMalformed, kFewerThanFiveFields);
    }
    d.first_year = def.first_year;
    if (!def.first_year) {
        return set(d, kMalformed, kFirstYearOutOfRange, def.first_year_field);
    }
    if (!def.open_ended()) {
        d.last_year = def.last_year;
        if (!def.last_year) {
            return set(d, kMalformed, kLastYearOutOfRange, def.last_year_field);
        }
    }
    // Outside its years the rest of the line is never looked at, so a bad
    // month or day rule there goes unnoticed.
    if (def.outside_years(year)) {
        // When the first year is after the last, no year holds: with 2010 and 2005, 2007 answers
        // kBeforeFirstYear and 2012 kAfterLastYear.
        return year < *def.first_year ? set(d, kNothing, kBeforeFirstYear, def.first_year_field)
                                      : set(d, kNothing, kAfterLastYear, def.last_year_field);
    }
    d.in_years = true;
    d.name = def.name;

    const HolidayDayRule& rule = def.day_rule;
    // Checked ahead of the form, so an unreadable month is malformed even under an unknown rule. A
    // month that reads but does not exist, such as 13, passes here and is left to the rule's form.
    if (!rule.month) {
        return set(d, kMalformed, kMonthOutOfRange, def.month_field);
    }
    const std::uint16_t y = low16(year);
    const std::uint16_t month = low16(*rule.month);

    switch (rule.form) {
    case DayRuleForm::kFixedDay:
        if (!rule.day) {
            return set(d, kMalformed, kDayOutOfRange, def.rule_field);
        }
        return ask(d, y, month, low16(*rule.day));
    case DayRuleForm::kNthWeekday: {
        const auto first = EncodableDate(y, month, 1);
        if (!first) {
            // The encoder refuses this same date again; asking through the helper records it in
            // the diagnosis with kNoSuchDay.
            return ask(d, y, month, 1);
        }
        // Counted from the weekday m of the first of the month; 64 bits, as
        // n may be anything a 32-bit number holds.
        const int m = DayOfWeek(*first);  // [1, 7]
        // The second Monday (n = 2, k = 2) of January 2024, whose first is a Monday (m = 2): 14 +
        // 2 - 2 + 1 = 15, less 7 as k >= m, gives 8. In May 2024 (m = 4) the first Monday is 7 + 2
        // - 4 + 1 = 6, with nothing to take off.
        std::int64_t day = 7 * std::int64_t{rule.weekday.n} + rule.weekday.k - m + 1;
        if (rule.weekday.k >= m) {
            day -= 7;
        }
        return ask(d, y, month, low16(day));
    }
    case DayRuleForm::kEquinox:
        if (month != 3 && month != 9) {
            return set(d, kNothing, kEquinoxMonth, def.month_field);
        }
        return ask(d, y, month, equinox_day(year, month));
    case DayRuleForm::kOther:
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
    // Done ahead of the verdict, so name may change even when the result is -1 or 0 or the call
    // throws; date changes only when the line holds.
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
