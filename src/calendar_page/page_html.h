#pragma once
// The year's page as one self-contained HTML file to print: no script, no
// request to the network, no font or picture of its own; its style sheet
// lays out one A4 landscape page, the same on screen.

#include <string>

#include "calendar_page/year_page.h"

namespace twnalo {

// The HTML5 document of page, in UTF-8: the title and the year's days off
// above twelve months in four columns and three rows, each month a table of
// kWeeksShown weeks from Sunday with its days off above it and its holidays,
// date and name, beside it. Each day's cell carries its date in data-date
// ("2026-01-01"); the holidays' names are escaped (AppendMarkupText).
std::string YearPageHtml(const YearPage& page);

}  // namespace twnalo
