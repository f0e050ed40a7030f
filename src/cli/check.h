#pragma once
// nalo check in words: the findings of the calendar's rule check
// (calendar/rule_check.h), each at its line, in English as nalo's other
// texts of its own are; the listing's messages keep the window's texts.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/rule_check.h"
#include "calendar/rule_file.h"

namespace twnalo::cli {

// The finding in words, without its line: "month out of range: '13'".
// first_year and last_year are the range the file was checked over.
std::string FindingText(const RuleFile& file, const RuleFinding& finding, std::int32_t first_year,
                        std::int32_t last_year);

// The report: "<path>:<line>: <text>" a finding, then one summary line,
// "<path>: <n> definition lines, <first> to <last>: no problems" (or
// "<k> problem(s)").
std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<RuleFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year);

}  // namespace twnalo::cli
