/*
 * Maps a format and a kind of rows to a new formatter; the kind changes the text class alone.
 */
#include "formats/row_format.h"

#include "formats/csv_format.h"
#include "formats/ics_format.h"
#include "formats/json_format.h"
#include "formats/text_format.h"

namespace twnalo {

std::unique_ptr<RowFormat> MakeRowFormat(RowFormatType type, RowsOf rows)
{
    if (rows == RowsOf::kOneDay) {
        // Classes stand in MakeFormat's order; a swap would still compile.
        return MakeFormat<RowFormat, NameFormat, CsvFormat, JsonFormat, IcsFormat>(type);
    }
    if (rows == RowsOf::kSeveralDays) {
        return MakeFormat<RowFormat, DatedNameFormat, CsvFormat, JsonFormat, IcsFormat>(type);
    }
    return MakeFormat<RowFormat, TextFormat, CsvFormat, JsonFormat, IcsFormat>(type);
}

}  // namespace twnalo
