#pragma once
// ISO 8601 date text, "YYYY-MM-DD": the one writer and the one reader of it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// "YYYY-MM-DD" of the numbers as they are, each zero-padded to its width
// (wider when it does not fit): a day that does not exist is written too.
std::string IsoDateText(std::int32_t year, unsigned month, unsigned day);

// "YYYY-MM-DD" of a date in years 0 to 9999.
std::string IsoDate(const std::chrono::year_month_day& date);

// "YYYYMMDD", the basic form without separators (iCalendar's DATE), of a
// date in years 0 to 9999.
std::string IsoBasicDate(const std::chrono::year_month_day& date);

// The date that text, exactly "YYYY-MM-DD" in ASCII digits, names; it may
// be a day that does not exist (check ok()). nullopt for text of another shape.
std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text);

}  // namespace twnalo
