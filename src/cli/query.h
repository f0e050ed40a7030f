#pragma once
// nalo --date DAY...: the holidays on each day asked about.

#include "cli/options.h"

namespace twnalo::cli {

// Writes the holidays of each day in turn (a day asked for twice, twice),
// after every day is known: exit 0 when every day is a holiday, 1 when one
// is not (or an iCalendar file would have no event), 2 (and no answer) when
// a rule file cannot be read or gave a message.
int RunQuery(const Options& options);

}  // namespace twnalo::cli
