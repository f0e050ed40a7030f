#pragma once
// nalo check: the mistakes of a rule file, found by evaluating every
// definition line for every year of a range.
//
// Each mistake is reported once, at its line:
//   - a malformed line, with the reason (the field that is wrong);
//   - a line that asks for a day that does not exist, with the first such
//     year and the date asked for (the window's listing of that year would
//     end there with an error);
//   - a line that never holds in the range: its first year after its last,
//     a day rule of no known form, an equinox outside March and September,
//     or years outside the range;
//   - a line that gives a date that an earlier line gives in the same year,
//     with the first such year.
// The texts are English, as are nalo's other texts of its own; the
// listing's messages keep the window's texts.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/rule_file.h"

namespace twnalo::cli {

struct CheckFinding {
    std::int64_t line_number = 0;  // from 1, as the listing counts
    std::string text;              // UTF-8
};

// The mistakes in file for every year from first_year to last_year, ordered
// by line number.
std::vector<CheckFinding> CheckHolidayLines(const RuleFile& file, std::int32_t first_year, std::int32_t last_year);

// The report: "<path>:<line>: <text>" a finding, then one summary line,
// "<path>: <n> definition lines, <first> to <last>: no problems" (or
// "<k> problem(s)").
std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<CheckFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year);

}  // namespace twnalo::cli
