/*
 * Quotes a name only when a plain one would break the record, and ends the header and each row
 * alike with CR LF.
 */
#include "formats/csv_format.h"

namespace twnalo {

std::string CsvField(std::string_view text)
{
    // The name a"b comes out as "a""b", and ab stays ab.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

std::string CsvFormat::Begin()
{
    return "date,name\r\n";
}

void CsvFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    text += IsoDate(row.date);
    text += ',';
    text += CsvField(row.name);
    text += "\r\n";
}

}  // namespace twnalo
