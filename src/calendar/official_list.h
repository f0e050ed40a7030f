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
    // The first line that is not such a list, and what is wrong with it;
    // days then holds the rows before it. The reader words nothing: the
    // caller says it in the user's language.
    struct Error {
        enum class Kind {
            kNoComma,     // a row without a comma (date,name)
            kNoName,      // a row without a name
            kNotADate,    // field is none of the dates' forms
            kNoSuchDay,   // field names a day that does not exist
            kYearOutside  // field names a day outside the covered years
        };
        std::int64_t line_number = 0;
        Kind kind = Kind::kNoComma;
        std::string field;  // UTF-8; the date field of kNotADate, kNoSuchDay and kYearOutside
    };
    std::optional<Error> error;
};

// Reads bytes, the content of an official list. An empty text, or one with
// a header alone, is a list without days.
OfficialList ReadOfficialList(std::string_view bytes);

}  // namespace twnalo
