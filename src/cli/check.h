#pragma once
// nalo check in words: the findings of the calendar's rule check
// (calendar/rule_check.h), each at its line, in the language of the
// message catalogue (cli/messages.h).

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/rule_check.h"
#include "calendar/rule_file.h"
#include "cli/options.h"
#include "platform/ui_language.h"

namespace twnalo::cli {

// The finding in words, without its line: "month out of range: '13'".
// first_year and last_year are the range the file was checked over. A field
// of the file shows as text output shows names (ShownText).
std::string FindingText(const RuleFile& file, const RuleFinding& finding, std::int32_t first_year,
                        std::int32_t last_year, UiLanguage language = UiLanguage::kEnglish);

// The report: "<path>:<line>: <text>" a finding ("<path>: <text>" for one
// about the whole file), then one summary line, "<path>: <n> definition
// lines, <first> to <last>: no problems" (or "<k> problem(s)").
std::string CheckReport(const std::string& path, const RuleFile& file, const std::vector<RuleFinding>& findings,
                        std::int32_t first_year, std::int32_t last_year,
                        UiLanguage language = UiLanguage::kEnglish);

// Carries out nalo check on the main rule file over the covered years: exit
// 0 when it found nothing, 1 when it found a problem, 2 when the file
// cannot be read.
int RunCheck(const Options& options);

}  // namespace twnalo::cli
