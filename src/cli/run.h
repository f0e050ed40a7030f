#pragma once
// What nalo does with its parsed options.

#include "cli/options.h"

namespace twnalo::cli {

// Exit statuses, as grep has them: a script that asks "is it a holiday?"
// must never read an error as "no".
// yes: every day asked a holiday (or a working day); check clean; compare agrees
inline constexpr int kExitOk = 0;
// no: a day no holiday (or no working day); check found problems; compare
// differs; no event for an iCalendar file; annotate met a row without a date
inline constexpr int kExitNo = 1;
// wrong arguments, a file not read, a listing that met an error, output not written
inline constexpr int kExitError = 2;

// Carries out options: rows go to standard output in the chosen format as
// they are listed; the listing's messages, and an error that ends a year's
// listing, go to standard error (Report). Returns the exit
// status.
int Run(const Options& options);

}  // namespace twnalo::cli
