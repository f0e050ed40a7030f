#pragma once
// One line of the holiday definition file, evaluated for one year.
//
// A line is "name,month,dayrule,firstyear,lastyear" (further fields ignored),
// cut at every comma byte with no quoting or trimming. The day rule is
// "d<day>", "w<n>d<weekday>" (n-th weekday, 1 = Sunday) or "eqx" (the
// equinox, for months 3 and 9); any other rule yields nothing.
//
// A line is read once into a HolidayDef (its fields cut, its years, month
// and day rule parsed), which EvaluateHolidayDef answers for any year in the
// steps and the order that EvalHolidayDef takes: the years first,
// and the month and the day rule only for a year in which the line holds, so
// that a bad month or day rule outside its years goes unnoticed. The
// listing, the checker and EvalHolidayDef all answer through it.

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/number_parse.h"
#include "calendar/date.h"

namespace twnalo {

// Result codes of EvalHolidayDef.
inline constexpr int kHolidayDefHolds = 1;      // name and date set
inline constexpr int kHolidayDefNothing = 0;    // the line names no day this year
inline constexpr int kHolidayDefMalformed = -1; // the line is a bad definition

// Evaluates rstrHolidayDef (non-empty; asserted) for year. Returns 1 with
// name and date set, 0 when the line holds no day this year, -1 when it is
// malformed. Throws EConvertError when a line that holds this year names a
// day that does not exist; date is then left as it was.
int EvalHolidayDef(std::int32_t year, const std::string& rstrHolidayDef, std::string& name, TDateTime& date);

// The form of a day rule.
enum class DayRuleForm {
    kFixedDay,    // "d<day>"
    kNthWeekday,  // "w<n>d<weekday>"
    kEquinox,     // "eqx..."
    kOther,       // any other first byte, or an empty rule
};

// The month and the day rule of a line, as evaluation reads them for a year
// in which the line holds.
struct HolidayDayRule {
    std::optional<std::int32_t> month;  // nullopt: out of range
    DayRuleForm form = DayRuleForm::kOther;
    std::optional<std::uint32_t> day;   // kFixedDay; nullopt: out of range
    WeekdayRule weekday;                // kNthWeekday
};

// A definition line read once: its fields cut and its years parsed, which
// is all a year needs to know of a line that does not hold in it, and its
// month and day rule read as a year in which it holds reads them, so that a
// listing of many years reads each line once. The views point into the
// line, which must outlive it.
struct HolidayDef {
    bool well_formed = false;  // five fields at least; false: nothing else is set
    std::string_view name, month_field, rule_field, first_year_field, last_year_field;
    std::string_view further_fields;  // what follows the fifth comma, which evaluation ignores
    std::optional<std::int32_t> first_year;  // nullopt: out of range
    std::optional<std::int32_t> last_year;   // nullopt: out of range, or the field is empty
    // The month and the day rule; evaluation looks at them only in a year in
    // which the line holds.
    HolidayDayRule day_rule;

    bool open_ended() const { return last_year_field.empty(); }
    // The year rule: true when both year fields read and year lies before
    // the first or after the last. Evaluation answers such a year with
    // nothing and reads no more of the line, so a listing of every year
    // skips it here (most lines hold in a few years only).
    bool outside_years(std::int32_t year) const { return year < evaluated_from || year > evaluated_to; }
    // The years outside_years answers from, set by ParseHolidayDef: a
    // listing asks it of every line for every year, which two comparisons
    // answer sooner than the fields' optionals. The whole range when a
    // year field does not read (every year then evaluates the line).
    std::int32_t evaluated_from = std::numeric_limits<std::int32_t>::min();
    std::int32_t evaluated_to = std::numeric_limits<std::int32_t>::max();
    // The sixth field: the holiday's English name in the shipped file; empty
    // when the line has none.
    std::string_view english_name() const { return further_fields.substr(0, further_fields.find(',')); }
};

// Reads line (as EvalHolidayDef takes it) once, for any number of years.
HolidayDef ParseHolidayDef(std::string_view line);

enum class HolidayDefVerdict {
    kHolds,      // EvalHolidayDef returns kHolidayDefHolds
    kNothing,    // returns kHolidayDefNothing
    kMalformed,  // returns kHolidayDefMalformed
    kNoSuchDay,  // throws EConvertError
};

enum class HolidayDefCause {
    kNone,  // kHolds and kNoSuchDay
    // kMalformed
    kFewerThanFiveFields,
    kFirstYearOutOfRange,
    kLastYearOutOfRange,
    kMonthOutOfRange,
    kDayOutOfRange,
    // kNothing
    kBeforeFirstYear,
    kAfterLastYear,
    kUnknownDayRule,  // the day rule begins with none of "d", "w", "eqx"
    kEquinoxMonth,    // an "eqx" rule in a month other than 3 or 9
};

// What a line answers for one year, and what made it answer so.
struct HolidayDefDiagnosis {
    HolidayDefVerdict verdict = HolidayDefVerdict::kNothing;
    HolidayDefCause cause = HolidayDefCause::kNone;
    // The field that the cause is about, a view into the line: the first or
    // last year, the month or the day rule. Empty for kNone and
    // kFewerThanFiveFields.
    std::string_view field;
    // True once the line is known to hold in the year: name is set from then
    // on, whatever the verdict.
    bool in_years = false;
    std::string_view name;
    // The years as read, once they parsed; no last_year when its field is
    // empty (the line holds from first_year on).
    std::optional<std::int32_t> first_year;
    std::optional<std::int32_t> last_year;
    // kHolds and kNoSuchDay: the date handed to the encoder, each part in 16
    // bits as passed. For an n-th weekday rule whose month has no first day,
    // that first day (the one the encoder is asked for first).
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    // kHolds: that date.
    std::chrono::year_month_day date;
};

// Answers def for year, in EvalHolidayDef's steps and order. Never throws.
HolidayDefDiagnosis EvaluateHolidayDef(const HolidayDef& def, std::int32_t year);

// ParseHolidayDef and EvaluateHolidayDef of line (non-empty) for one year.
HolidayDefDiagnosis DiagnoseHolidayDef(std::int32_t year, std::string_view line);

}  // namespace twnalo
