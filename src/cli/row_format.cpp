#include "cli/row_format.h"

#include "cli/csv_format.h"
#include "cli/ics_format.h"
#include "cli/json_format.h"
#include "cli/text_format.h"

namespace twnalo::cli {

std::unique_ptr<RowFormat> MakeRowFormat(Format format, bool query_names)
{
    switch (format) {
    case Format::kCsv:
        return std::make_unique<CsvFormat>();
    case Format::kJson:
        return std::make_unique<JsonFormat>();
    case Format::kIcs:
        return std::make_unique<IcsFormat>();
    case Format::kText:
        break;
    }
    if (query_names) {
        return std::make_unique<NameFormat>();
    }
    return std::make_unique<TextFormat>();
}

}  // namespace twnalo::cli
