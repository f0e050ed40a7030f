#include "cli/text_format.h"

namespace twnalo::cli {

std::string TextFormat::Row(const ListedHoliday& row)
{
    return date_text_.Format(row.date) + '\t' + row.name + '\n';
}

std::string NameFormat::Row(const ListedHoliday& row)
{
    return row.name + '\n';
}

}  // namespace twnalo::cli
