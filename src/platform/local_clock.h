#pragma once
// The local clock, as each system reads it (local_clock_posix.cpp,
// local_clock_windows.cpp).

#include <optional>

namespace twnalo {

// This year by the local clock, or nullopt when the clock cannot be read.
std::optional<int> LocalClockYear();

}  // namespace twnalo
