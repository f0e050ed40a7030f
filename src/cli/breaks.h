#pragma once
// nalo breaks: the runs of consecutive days off (連休) that touch a year or
// a range of years, with the holidays in each, as text, CSV, JSON or
// iCalendar.

#include "cli/options.h"

namespace twnalo::cli {

// Prints every run of at least options.min_days days off that has a day in
// the years asked for (YearsAsked; they must begin within the covered
// years), each whole. Returns the exit status: 2 when the years are not
// covered, a rule file cannot be read or gave a message (the breaks listed
// stand), 1 when an iCalendar file would have no break (none is written),
// else 0.
int RunBreaks(const Options& options);

}  // namespace twnalo::cli
