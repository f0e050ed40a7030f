#pragma once
// nalo workdays and nalo workday: working-day arithmetic over the holidays
// of the rule files (the main file and those of --also) and a weekend.
//
// The holidays of the years a command needs make the working days: the
// years of a count, the year of a day, the years a step reaches; each
// message of the rule files is reported once, not once a year.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/workdays.h"
#include "cli/options.h"
#include "cli/rule_files.h"

namespace twnalo::cli {

// kWorkdays: prints the number of working days from --from to --to, both
// included. Returns the exit status: 0, or 2 (and no count) when a rule
// file cannot be read or gave a message.
int RunWorkdays(const Options& options);

// kWorkday without a step: prints why the day is no working day (each
// holiday's name, or its weekday; exit 1) or that it is one (exit 0). With
// a step: prints the day that many working days away (exit 0); a day
// beyond the covered days is a usage error (exit 2). Either way a rule file
// that cannot be read or gave a message is exit 2, with no answer.
int RunWorkday(const Options& options);

}  // namespace twnalo::cli
