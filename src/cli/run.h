#pragma once
// What nalo does with its parsed options.

#include "cli/options.h"

namespace twnalo::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;          // listed without any message
inline constexpr int kExitReported = 1;    // a message or an error was reported
inline constexpr int kExitUsage = 2;       // wrong arguments

// Carries out options: the listing prints its rows to standard output as
// "date<TAB>name" lines and its messages, and an error that ends it, to
// standard error (through ShowAppMessage). Returns the exit status.
int Run(const Options& options);

}  // namespace twnalo::cli
