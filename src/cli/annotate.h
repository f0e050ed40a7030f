#pragma once
// nalo annotate: a CSV file copied byte for byte with columns added about
// the date of each row (its holidays, whether it is a working day, the
// working day it falls to), in one pass and bounded memory whatever its size.

#include <chrono>
#include <optional>
#include <string_view>

#include "cli/options.h"

namespace twnalo::cli {

// The day a data file's date field names: "2026-05-06", "2026/5/6",
// "2026/05/06" or "20260506"; nullopt for other text and for a day that does
// not exist or lies outside the covered days.
std::optional<std::chrono::year_month_day> ReadDataDate(std::string_view text);

// Runs annotate. Returns the exit status: 0 when every row had its date,
// 1 when a row had none (each reported, the first ten by line), 2 when
// --strict met such a row (nothing written), a rule file gave a message, or
// the input could not be read or the output written.
int RunAnnotate(const Options& options);

}  // namespace twnalo::cli
