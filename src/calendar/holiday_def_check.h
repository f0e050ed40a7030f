#pragma once
// Why one holiday definition line answers as it does for one year.
//
// EvalHolidayDef tells only 1, 0, -1 or a conversion error; the rule-file
// checker must also say which field is wrong and which date a line asked
// for. DiagnoseHolidayDef walks the same steps in the same order and gives,
// for every year and line, the verdict that EvalHolidayDef gives, with its
// reason, and never throws.

#include <cstdint>
#include <optional>
#include <string_view>

namespace twnalo {

enum class HolidayDefVerdict {
    kHolds,      // EvalHolidayDef returns kHolidayDefHolds
    kNothing,    // returns kHolidayDefNothing
    kMalformed,  // returns kHolidayDefMalformed
    kNoSuchDay,  // throws EConvertError
};

enum class HolidayDefReason {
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

struct HolidayDefDiagnosis {
    HolidayDefVerdict verdict = HolidayDefVerdict::kNothing;
    HolidayDefReason reason = HolidayDefReason::kNone;
    // The field that the reason is about, a view into the line: the first or
    // last year, the month or the day rule. Empty for kNone and
    // kFewerThanFiveFields.
    std::string_view field;
    // The name field, once the line is known to hold in the year.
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
};

// Diagnoses line (non-empty, as EvalHolidayDef takes it) for year.
HolidayDefDiagnosis DiagnoseHolidayDef(std::int32_t year, std::string_view line);

}  // namespace twnalo
