#pragma once
// The years the program covers, 1900 to 2099: the years the window offers,
// the years nalo check evaluates and an official list may name, the years
// in which the equinox formula holds and the shipped file lists holidays.

#include <chrono>
#include <cstdint>

namespace twnalo {

inline constexpr std::int32_t kFirstCoveredYear = 1900;
inline constexpr std::int32_t kLastCoveredYear = 2099;

inline constexpr std::chrono::year_month_day kFirstCoveredDay{std::chrono::year{kFirstCoveredYear},
                                                               std::chrono::January, std::chrono::day{1}};
inline constexpr std::chrono::year_month_day kLastCoveredDay{std::chrono::year{kLastCoveredYear},
                                                              std::chrono::December, std::chrono::day{31}};

constexpr bool IsCoveredYear(std::int32_t year)
{
    return year >= kFirstCoveredYear && year <= kLastCoveredYear;
}

// True for a day that exists and lies from kFirstCoveredDay to kLastCoveredDay:
// the covered days are whole years, so the year alone tells (annotate asks
// this of every row).
constexpr bool IsCoveredDay(const std::chrono::year_month_day& date)
{
    return IsCoveredYear(static_cast<int>(date.year())) && date.ok();
}
static_assert(kFirstCoveredDay == std::chrono::year{kFirstCoveredYear} / std::chrono::January / 1 &&
              kLastCoveredDay == std::chrono::year{kLastCoveredYear} / std::chrono::December / 31);

}  // namespace twnalo
