#pragma once
// What nalo does with its parsed options.

#include "cli/options.h"

namespace twnalo::cli {

// Exit statuses, as grep has them: a script that asks "is it a holiday?"
// must never read an error as "no".
inline constexpr int kExitOk = 0;     // yes: every day asked a holiday; check clean; compare agrees
inline constexpr int kExitNo = 1;     // no: a day no holiday (or a working day); check found problems; compare differs
inline constexpr int kExitError = 2;  // wrong arguments, a file not read, a listing that met an error, output not written

// Carries out options: rows go to standard output in the chosen format as
// they are listed; the listing's messages, and an error that ends a year's
// listing, go to standard error (through ShowAppMessage). Returns the exit
// status.
int Run(const Options& options);

}  // namespace twnalo::cli
