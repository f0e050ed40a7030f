#pragma once
// The date value of the rules (days since 30 December 1899) and its encoder:
// date arithmetic, the same on every system.

#include <chrono>
#include <cstdint>
#include <optional>

#include "words/words.h"

namespace twnalo {

// Days since 30 December 1899 (1 January 2000 is 36526); the fraction, which
// this program never sets, would be the time of day.
using TDateTime = double;

// The Gregorian date the encoder takes: year [1, 9999], month [1, 12] and
// day [1, length of that month]; nullopt for anything else. Every width is
// the encoder's 16 bits, so month 259 is no March.
std::optional<std::chrono::year_month_day> EncodableDate(std::uint16_t year, std::uint16_t month,
                                                         std::uint16_t day);

// The date value of a Gregorian date as EncodableDate takes it; throws
// EConvertError (kDateConvertErrorMessage) for anything else.
TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// The date value of a calendar day.
TDateTime DateTimeOf(const std::chrono::year_month_day& date);

// Day of the week of a date value: 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);

// Day of the week of a calendar day: 1 = Sunday ... 7 = Saturday.
int DayOfWeek(const std::chrono::year_month_day& date);

// The calendar day a date value falls on (its time of day ignored).
std::chrono::year_month_day DecodeDate(TDateTime date);

}  // namespace twnalo
