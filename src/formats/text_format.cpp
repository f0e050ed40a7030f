/*
 * Writes each row as one line ending in LF; names go through AppendShownText, so a tab or LF
 * within one cannot pass for a separator.
 */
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
    // An empty name still gives a line, a lone LF.
    AppendShownText(text, row.name);
    text += '\n';
}

void DatedNameFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    text += IsoDate(row.date);
    text += '\t';
    AppendShownText(text, row.name);
    text += '\n';
}

std::string DatedNameFormat::DayWithoutRows(const std::chrono::year_month_day& date)
{
    return IsoDate(date) + '\n';
}

}  // namespace twnalo
