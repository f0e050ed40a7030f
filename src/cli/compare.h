#pragma once
// nalo compare: the calendar's comparison of the rule file with the official
// list of the Cabinet Office (calendar/official_compare.h), in words.
//
//   missing 2027-09-20 敬老の日 (in the official list, not in Nalo_ja.csv)
//   extra   2027-09-21 会社創立記念日 (Nalo_ja.csv:140, not in the official list)
//   name    2019-05-06 振替休日 here, 休日 there
//   syukujitsu.csv: 1955 to 2027, 1052 days: 1 missing, 1 extra, 38 names differ
//
// The official list calls every substitute and citizens' holiday "休日":
// a name that differs is reported and counted, and fails only when asked.

#include <string>
#include <string_view>
#include <vector>

#include "calendar/official_compare.h"
#include "cli/options.h"

namespace twnalo::cli {

// A row of a comparison in words, a line; rule_file_name names the rule file.
// Names and paths show as text output shows names (ShownText).
std::string ComparisonRowText(const ComparisonRow& row, std::string_view rule_file_name);

// The summary line: "<path>: <first> to <last>, <n> days: <m> missing, <e>
// extra, <k> names differ".
std::string ComparisonSummary(const std::string& official_path, std::size_t days, const OfficialComparison& c);

// Carries out nalo compare: exit 0 when every date agrees (and, with
// --names, every name), 1 when one differs, 2 when the official file cannot
// be read or is no such list, or the rule file cannot be read or gave a
// message.
int RunCompare(const Options& options);

}  // namespace twnalo::cli
