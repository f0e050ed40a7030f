#include "formats/row_format.h"

#include "formats/csv_format.h"
#include "formats/ics_format.h"
#include "formats/json_format.h"
#include "formats/text_format.h"

namespace twnalo::cli {

std::unique_ptr<RowFormat> MakeRowFormat(Format format, bool query_names)
{
    if (query_names) {
        return MakeFormat<RowFormat, NameFormat, CsvFormat, JsonFormat, IcsFormat>(format);
    }
    return MakeFormat<RowFormat, TextFormat, CsvFormat, JsonFormat, IcsFormat>(format);
}

}  // namespace twnalo::cli
