#include "cli/text_format.h"

namespace twnalo::cli {

std::string TextFormat::Row(const HolidayRow& row)
{
    return row.date_text + '\t' + row.name + '\n';
}

std::string NameFormat::Row(const HolidayRow& row)
{
    return row.name + '\n';
}

}  // namespace twnalo::cli
