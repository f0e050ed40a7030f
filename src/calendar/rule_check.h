#pragma once
// The mistakes of a rule file, found by evaluating every definition line for
// every year of a range, as values; nalo check words them.
//
// Each mistake is found once, at its line:
//   - a malformed line, with the cause (the field that is wrong);
//   - a line that asks for a day that does not exist, with the first such
//     year and the date asked for (the listing of that year would end there
//     with an error);
//   - a line that never holds in the range: its first year after its last,
//     a day rule of no known form, an equinox outside March and September,
//     or years outside the range;
//   - a line that gives a date that an earlier line gives in the same year,
//     with the first such year.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/holiday_def.h"
#include "calendar/rule_file.h"

namespace twnalo {

struct RuleFinding {
    enum class Kind {
        kMalformed,         // cause, field
        kNoSuchDay,         // date, years
        kFirstAfterLast,    // first_year, last_year: never holds
        kUnknownDayRule,    // field (the day rule): never holds
        kEquinoxMonth,      // field (the month): never holds
        kOutsideRange,      // first_year, last_year (when read): never holds in the range
        kDuplicate,         // date, earlier_line, years
    };
    Kind kind = Kind::kMalformed;
    std::int64_t line_number = 0;  // from 1, as the listing counts
    HolidayDefCause cause = HolidayDefCause::kNone;  // kMalformed
    std::string_view field;        // a view into the file's line, in the file's encoding
    // kNoSuchDay: the date asked for in the first such year, each part as the
    // encoder was handed it; kDuplicate: the date given in the first year
    // that both lines give it.
    std::int32_t year = 0;
    unsigned month = 0, day = 0;
    int years = 0;                 // kNoSuchDay, kDuplicate: the years it happens in
    std::int64_t earlier_line = 0; // kDuplicate
    // kFirstAfterLast, kOutsideRange: the line's years; kOutsideRange has
    // none when no year of the range was evaluated.
    std::optional<std::int32_t> first_year, last_year;

    bool operator==(const RuleFinding&) const = default;
};

// The mistakes in file for every year from first_year to last_year, ordered
// by line number.
std::vector<RuleFinding> CheckRuleFile(const RuleFile& file, std::int32_t first_year, std::int32_t last_year);

}  // namespace twnalo
