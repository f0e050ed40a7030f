#pragma once
// nalo [YEAR | --from YEAR --to YEAR]: the holidays of each year in turn,
// in any format, each row written as it is made.

#include "cli/options.h"

namespace twnalo::cli {

// Lists the years asked for. Returns the exit status: 2 when a rule file
// cannot be read, a listing met a malformed line or a day that does not
// exist (the rows listed stand), or the clock gives no year; 1 when an
// iCalendar file would have no event (none is written); else 0.
int RunList(const Options& options);

}  // namespace twnalo::cli
