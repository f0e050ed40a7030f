#pragma once
// JSON (RFC 8259) for programs: one array of {"date": "YYYY-MM-DD",
// "name": "..."} objects, an object a line, in the order of the rows.
//
// Values are built as nlohmann::ordered_json, which keeps members in the
// order they are added; JsonText writes them in nalo's layout, which
// nlohmann's dump does not offer: ", " between members and items, ": " after
// a key, all on one line.

#include <nlohmann/json.hpp>

#include "formats/row_format.h"

namespace twnalo {

using Json = nlohmann::ordered_json;

// value in nalo's layout. Strings keep their UTF-8 as it is, with the quote,
// the backslash and every control character below 0x20 escaped; invalid
// UTF-8 (a rule file is edited by hand) becomes U+FFFD, so that the output
// is always JSON and writing never throws.
std::string JsonText(const Json& value);

// text as a JSON string, as JsonText writes a string value.
std::string JsonString(std::string_view text);

// A listing's rows, or any objects, as one array with an object a line.
class JsonFormat : public RowFormat {
public:
    std::string Begin() override;
    void AppendRow(std::string& text, const ListedHoliday& row) override;
    std::string End() override;

    // The next item of the array.
    std::string Item(const Json& value);

private:
    // What goes before the next item.
    const char* separator();

    bool has_rows_ = false;
};

// A day as the JSON of every command names it: {"date": ..., "name": ...}.
Json JsonDay(const ListedHoliday& holiday);

}  // namespace twnalo
