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
//     with the first such year;
//   - a reading that evaluation makes without a word (LenientReadings): a
//     day rule of no known form (with the one likely meant), a number that
//     is none or carries more text or wraps round at 16 bits, a weekday
//     rule outside w1d1 to w5d7, an empty name or one with control
//     characters, a line of one encoding in a file read in the other, and,
//     for the whole file (line 0), UTF-16, lines ended by CR alone, or no
//     definition line at all.

#include <cstdint>
#include <optional>
#include <string>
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
        // Lenient readings. field, which and read_as (the value evaluation
        // takes) for the numbers:
        kNotANumber,        // no digits
        kTrailingText,      // more than the digits (white space, a sign, a point, text)
        kNumberWraps,       // outside [0, 65535], taken modulo 2^16
        kWeekdayOutOfRange, // field: w<n>d<k> with n outside [1, 5] or k outside [1, 7]
        kEmptyName,
        kControlInName,     // field: the name
        kUtf8InCp932,       // field: the line, valid UTF-8 in a file read as code page 932
        kNotUtf8,           // field: the line that makes a file of UTF-8 lines code page 932
        // The whole file, at line 0:
        kUtf16,
        kCrOnlyLineEnds,
        kNoDefinitionLine,
    };
    // The field a number finding is about.
    enum class Field { kNone, kMonth, kDayRule, kFirstYear, kLastYear };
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
    Field which = Field::kNone;
    // The number findings: what evaluation reads the field as ("1", "d2",
    // "w1d2"); kUnknownDayRule: the rule likely meant, or empty.
    std::string read_as;

    bool operator==(const RuleFinding&) const = default;
};

// The lenient readings of file, ordered by line (the whole file's first):
// what evaluation takes without a word that the writer may not have meant.
std::vector<RuleFinding> LenientReadings(const RuleFile& file);

// True for a finding by which a listing may lack a holiday or give it on
// another day than written (every lenient reading but the cosmetic ones:
// an empty name, control characters, a line in the other encoding).
bool MayChangeHolidays(const RuleFinding& finding);

// The mistakes in file for every year from first_year to last_year, ordered
// by line number.
std::vector<RuleFinding> CheckRuleFile(const RuleFile& file, std::int32_t first_year, std::int32_t last_year);

}  // namespace twnalo
