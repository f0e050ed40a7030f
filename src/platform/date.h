#pragma once
// The platform's date value and its encoder.

#include <chrono>
#include <cstdint>

namespace twnalo {

// Days since 30 December 1899 (1 January 2000 is 36526); the fraction, which
// this program never sets, would be the time of day.
using TDateTime = double;

// The date value of a Gregorian date. Accepts year [1, 9999], month [1, 12]
// and day [1, length of that month]; throws EConvertError
// ("日付に変換できない値が渡されました") for anything else.
TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Day of the week of a date value: 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);

// The calendar day a date value falls on (its time of day ignored).
std::chrono::year_month_day DecodeDate(TDateTime date);

}  // namespace twnalo
