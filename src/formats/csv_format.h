#pragma once
// CSV (RFC 4180) for spreadsheets and scripts: the header "date,name", then
// a record a row with the date in ISO form; CR LF ends every record.

#include "formats/row_format.h"

namespace twnalo {

// A field as it stands in a record: within double quotes, with each quote
// doubled, when it holds a comma, a double quote, a CR or an LF; else as is.
std::string CsvField(std::string_view text);

class CsvFormat : public RowFormat {
public:
    std::string Begin() override;
    void AppendRow(std::string& text, const ListedHoliday& row) override;
};

}  // namespace twnalo
