#pragma once
// The year's page as an SVG 1.1 picture, for a document: the same page as
// YearPageHtml's, A4 landscape in millimetres, text kept as text in the
// generic sans-serif font.

#include <string>

#include "calendar_page/year_page.h"

namespace twnalo {

// The SVG document of page, in UTF-8. Each day's number is a text element
// whose id is "d" and its date ("d2026-01-01"); the holidays' names are
// escaped (AppendMarkupText), and a name too long for its place is pressed
// to fit it (textLength), since SVG 1.1 breaks no line.
std::string YearPageSvg(const YearPage& page);

}  // namespace twnalo
