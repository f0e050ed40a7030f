#pragma once
// JSON (RFC 8259) for programs: one array of {"date": "YYYY-MM-DD",
// "name": "..."} objects, an object a line, in the order of the rows.

#include "cli/row_format.h"

namespace twnalo::cli {

// text (UTF-8) as a JSON string: within double quotes, with the quote, the
// backslash and every control character below 0x20 escaped.
std::string JsonString(std::string_view text);

class JsonFormat : public RowFormat {
public:
    std::string Begin() override;
    std::string Row(const ListedHoliday& row) override;
    std::string End() override;

private:
    bool has_rows_ = false;
};

}  // namespace twnalo::cli
