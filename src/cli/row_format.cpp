/*
 * Picks the class that writes rows in the chosen format; whether they are of one day, several days
 * or a listing changes only the text form, the other three being shared.
 */
#include "cli/row_format.h"

#include "cli/csv_format.h"
#include "cli/ics_format.h"
#include "cli/json_format.h"
#include "cli/text_format.h"

namespace twnalo::cli {

std::unique_ptr<RowFormat> MakeRowFormat(Format format, RowsOf rows)
{
    if (rows == RowsOf::kOneDay) {
        return MakeFormat<RowFormat, NameFormat, CsvFormat, JsonFormat, IcsFormat>(format);
    }
    if (rows == RowsOf::kSeveralDays) {
        return MakeFormat<RowFormat, DatedNameFormat, CsvFormat, JsonFormat, IcsFormat>(format);
    }
    return MakeFormat<RowFormat, TextFormat, CsvFormat, JsonFormat, IcsFormat>(format);
}

}  // namespace twnalo::cli
