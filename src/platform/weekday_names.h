#pragma once
// The English names of the weekdays, the one table of them: nalo's own
// texts name a weekday in full, and the C locale's abbreviation is the first
// three letters of the name.

#include <array>
#include <chrono>
#include <string_view>

namespace twnalo {

// By c_encoding: [0] = Sunday ... [6] = Saturday.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};

constexpr std::string_view WeekdayName(std::chrono::weekday day)
{
    return kWeekdayNames[day.c_encoding() % kWeekdayNames.size()];
}

// "Sun" ... "Sat".
constexpr std::string_view WeekdayAbbreviation(std::chrono::weekday day)
{
    return WeekdayName(day).substr(0, 3);
}

}  // namespace twnalo
