/*
 * Converts the system time to local time for its year.
 */
#include "platform/local_clock.h"

#include <ctime>

namespace twnalo {

std::optional<int> LocalClockYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || ::localtime_r(&now, &local) == nullptr) {
        return std::nullopt;
    }
    // tm_year counts from 1900: 126 means 2026.
    return local.tm_year + 1900;
}

}  // namespace twnalo
