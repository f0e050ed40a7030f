/*
 * Lays out a listed holiday as one line, either date, tab and name or the name alone, with names
 * passed through ShownText.
 */
#include "cli/text_format.h"

#include "cli/output.h"

namespace twnalo::cli {

std::string TextFormat::Row(const ListedHoliday& row)
{
    std::string line = date_text_.Format(row.date);
    line.reserve(line.size() + row.name.size() + 2);
    line += '\t';
    line += ShownText(row.name);
    line += '\n';
    return line;
}

std::string NameFormat::Row(const ListedHoliday& row)
{
    return ShownText(row.name) + '\n';
}

}  // namespace twnalo::cli
