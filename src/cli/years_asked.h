#pragma once
// The years a listing or nalo breaks asks for.

#include <cstdint>
#include <optional>
#include <utility>

#include "cli/options.h"

namespace twnalo::cli {

// The years of a YEAR, or of --from and --to, or this year by the local
// clock; nullopt when the clock gives none (reported).
std::optional<std::pair<std::int32_t, std::int32_t>> YearsAsked(const Options& options);

}  // namespace twnalo::cli
