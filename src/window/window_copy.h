#pragma once
// What the list's copies put on the clipboard: plain text that a mail reads
// as the list and a spreadsheet takes in columns, the fields of a line apart
// by a tab and each line ended by line_end, the system's own ("\r\n" on
// Windows, "\n" on Linux). Text is UTF-8.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace twnalo {

// A row of the list as it shows it.
struct CopiedRow {
    std::string date_text;
    std::string name;
};

// rows, one a line: the date text, a tab, the name. A tab or a line break
// inside a field would start another column or line there: each is a blank.
std::string RowsText(const std::vector<CopiedRow>& rows, std::string_view line_end);

// text's lines ("\n" apart, as a tooltip's), each ended by line_end, the
// last too: a reason copied ends as a row copied does.
std::string LinesText(std::string_view text, std::string_view line_end);

// The days off and working days of each month of year and of the whole
// year, as `nalo workdays` counts them by default: Saturday, Sunday and
// holidays are off. A table of 14 lines: "<year>年", "休日", "稼働日"; a line
// a month, "1月" to "12月"; "合計" with the year's sums. year must be a
// covered year (asserted); holidays outside it count for nothing.
std::string WorkdaysText(std::int32_t year, const std::vector<std::chrono::year_month_day>& holidays,
                         std::string_view line_end);

}  // namespace twnalo
