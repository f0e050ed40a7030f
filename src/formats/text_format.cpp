#include "formats/text_format.h"

#include "formats/shown_text.h"

namespace twnalo {

void TextFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    date_text_.Append(text, row.date);
    text += '\t';
    AppendShownText(text, row.name);
    text += '\n';
}

void NameFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    AppendShownText(text, row.name);
    text += '\n';
}

}  // namespace twnalo
