/*
 * Writes holidays as CSV lines of date and name ending in CRLF, quoting a name only where it needs
 * it.
 */
#include "cli/csv_format.h"

namespace twnalo::cli {

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        // A quote inside is doubled: a"b becomes "a""b".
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

std::string CsvFormat::Row(const ListedHoliday& row)
{
    return IsoDate(row.date) + ',' + CsvField(row.name) + "\r\n";
}

}  // namespace twnalo::cli
