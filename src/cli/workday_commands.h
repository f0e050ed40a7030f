#pragma once
// nalo workdays and nalo workday: working-day arithmetic over the holidays
// of the rule files (the main file and those of --also) and a weekend.
//
// The holidays of every covered year, 1900 to 2099, make the working days,
// so each message of the rule files is reported once, not once a year.

#include "cli/options.h"

namespace twnalo::cli {

// kWorkdays: prints the number of working days from --from to --to, both
// included. Returns the exit status: 1 when a message was reported.
int RunWorkdays(const Options& options);

// kWorkday without a step: prints why the day is no working day (each
// holiday's name, or its weekday) or that it is one; exits 0 only for a
// working day. With a step: prints the day that many working days away;
// a day beyond the covered days is a usage error (exit 2).
int RunWorkday(const Options& options);

}  // namespace twnalo::cli
