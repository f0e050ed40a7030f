#pragma once
// The list of national holidays that the Cabinet Office publishes as a CSV
// file: a header line ("国民の祝日・休日月日,国民の祝日・休日名称"), then one
// row a day, "1955/1/1,元日". A row names a covered year (covered_years.h).
//
// The reader works on the file's bytes in memory and accepts what copies of
// the list look like after passing through an editor or a spreadsheet:
// code page 932 (the published form) or UTF-8 with or without a byte-order
// mark; CR LF or LF line ends; dates as "1955/1/1", zero-padded
// ("1955/01/01") or ISO ("1955-01-01"); a name in double quotes. Empty lines
// are skipped. A first line whose first field is no date is the header.
// Fields after the name are ignored.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/covered_years.h"

namespace twnalo {

// The largest official list read: the published one is about 20 KB.
inline constexpr std::size_t kMaxOfficialListBytes = std::size_t{4} << 20;

struct OfficialDay {
    std::chrono::year_month_day date;
    std::string name;  // UTF-8
    std::int64_t line_number = 0;  // from 1
};

struct OfficialList {
    std::vector<OfficialDay> days;  // in the order of the file
    // The first line that is not such a list, and what is wrong with it
    // (English); days then holds the rows before it.
    struct Error {
        std::int64_t line_number = 0;
        std::string text;
    };
    std::optional<Error> error;
};

// Reads bytes, the content of an official list. An empty text, or one with
// a header alone, is a list without days.
OfficialList ReadOfficialList(std::string_view bytes);

}  // namespace twnalo
