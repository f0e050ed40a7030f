#pragma once
// A date's text: ISO 8601 "YYYY-MM-DD", its one writer, and the one reader
// of every form a date is read in ("YYYY-MM-DD", "YYYY/M/D", "YYYYMMDD").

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

// The forms of a date's text that ReadDateText takes besides "YYYY-MM-DD",
// which every reader takes.
struct DateForms {
    bool slashed = false;  // "YYYY/M/D", month and day of one or two digits
    bool basic = false;    // "YYYYMMDD"
};

// The date that text, exactly one of forms in ASCII digits, names; it may be
// a day that does not exist (check ok()). nullopt for text of another shape.
std::optional<std::chrono::year_month_day> ReadDateText(std::string_view text, DateForms forms);

// The date that text, exactly "YYYY-MM-DD" in ASCII digits, names; it may
// be a day that does not exist (check ok()). nullopt for text of another shape.
std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text);

// The forms of a data file's date field: "2026-05-06", "2026/5/6",
// "2026/05/06" or "20260506".
inline constexpr DateForms kDataDateForms{.slashed = true, .basic = true};

// The day a data file's date field names, in kDataDateForms; nullopt for
// other text and for a day that does not exist or lies outside the covered
// days.
std::optional<std::chrono::year_month_day> ReadDataDate(std::string_view text);

}  // namespace twnalo
