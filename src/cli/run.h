#pragma once
// What nalo does with its parsed options.

#include "cli/options.h"

namespace twnalo::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;        // listed without any message; every --date a holiday; check clean
inline constexpr int kExitReported = 1;  // a message, an error, a --date no holiday, or a problem found
inline constexpr int kExitUsage = 2;     // wrong arguments

// Carries out options: rows go to standard output in the chosen format as
// they are listed; the listing's messages, and an error that ends a year's
// listing, go to standard error (through ShowAppMessage). Returns the exit
// status.
int Run(const Options& options);

}  // namespace twnalo::cli
