#include "cli/row_format.h"

#include <cstdio>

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

std::string IsoDate(const std::chrono::year_month_day& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace twnalo::cli
