#pragma once
// The mistakes of a rule file, found by evaluating every definition line for
// every year of a range, as values; nalo check words them.
//
// Each mistake is found once, at its line:
//   - a malformed line, with the cause (the field that is wrong);
//   - a line that asks for a day that does not exist, with the first such
//     year and the date asked for (the listing of that year would end there
//     with an error);
//   - a line that gives a date that an earlier line gives in the same year,
//     with the first such year;
//   - a reading that evaluation makes without a word (LenientReadings),
//     found from the line's text alone, so that every command can afford
//     to look: a line that never holds in the range (its first year after
//     its last, its years outside the range, a day rule of no known form,
//     with the one likely meant, an equinox outside March and September),
//     a number that is none or carries more text or wraps round at 16
//     bits, a negative year, a weekday rule outside w1d1 to w5d7, a line
//     meant as a comment with a blank before its "#", an empty name or one
//     of blanks, with control characters or with a byte-order mark inside,
//     an English name of blanks or
//     not ASCII, fields after the English name, a line of one encoding in
//     a file read in the other, and, for the whole file (line 0), UTF-16,
//     lines ended by CR alone, or no definition line at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/covered_years.h"
#include "calendar/holiday_def.h"
#include "calendar/rule_file.h"

namespace twnalo {

struct RuleFinding {
    enum class Kind {
        kMalformed,         // cause, field
        kMarkBeforeComment, // a malformed line that is a comment but for the byte-order mark before its "#"
        kNoSuchDay,         // date, years
        kDuplicate,         // date, earlier_line, years
        // Lenient readings. A line that never holds in the range:
        kFirstAfterLast,    // first_year, last_year
        kUnknownDayRule,    // field (the day rule)
        kEquinoxMonth,      // field (the month)
        kOutsideRange,      // first_year, last_year (when read)
        // field, which and read_as (the value evaluation takes) for the
        // numbers:
        kNotANumber,        // no digits
        kTrailingText,      // more than the digits (white space, a sign, a point, text)
        kNumberWraps,       // outside [0, 65535], taken modulo 2^16
        kNegativeYear,      // field, which; read_as: the year without its sign, likely meant
        kWeekdayOutOfRange, // field: w<n>d<k> with n outside [1, 5] or k outside [1, 7]
        kCommentAfterBlank, // field: the name, blanks and "#" first: a holiday, not a comment
        kEmptyName,
        kBlankName,         // field: the name, of blanks only
        kControlInName,     // field: the name
        kByteOrderMarkInName,  // field: the name, which holds U+FEFF (as cat of two files with it leaves)
        kBlankEnglishName,  // field: the sixth field, of blanks only
        kEnglishNotAscii,   // field: the sixth field
        kExtraFields,       // field: what follows the sixth field, which nothing reads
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
    // none when the range is empty.
    std::optional<std::int32_t> first_year, last_year;
    Field which = Field::kNone;
    // The number findings: what evaluation reads the field as ("1", "d2",
    // "w1d2"); kUnknownDayRule: the rule likely meant, or empty;
    // kNegativeYear: the year likely meant.
    std::string read_as;

    bool operator==(const RuleFinding&) const = default;
};

// The lenient readings of file, ordered by line (the whole file's first):
// what evaluation takes without a word that the writer may not have meant.
// A line never holds when no year from first_year to last_year lies within
// its years.
std::vector<RuleFinding> LenientReadings(const RuleFile& file, std::int32_t first_year = kFirstCoveredYear,
                                         std::int32_t last_year = kLastCoveredYear);

// True for a finding by which a listing may lack a holiday, give it on
// another day than written or give one the writer did not mean (every
// lenient reading but the cosmetic ones, which touch names only or what
// nothing reads: an empty or blank name or one with control characters or
// a byte-order mark,
// an English name of blanks or not ASCII, fields after the English name, a
// line in the other encoding).
bool MayChangeHolidays(const RuleFinding& finding);

// The mistakes in file for every year from first_year to last_year, ordered
// by line number.
std::vector<RuleFinding> CheckRuleFile(const RuleFile& file, std::int32_t first_year, std::int32_t last_year);

}  // namespace twnalo
