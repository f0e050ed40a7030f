#include "calendar_page/page_html.h"

#include <chrono>

#include "calendar/iso_date.h"
#include "calendar_page/markup_text.h"
#include "words/words.h"

namespace twnalo {
namespace {

// One style for the screen and one for print. On paper the page is one A4
// landscape sheet, 297 x 210 mm less a margin of 8 on each side and a
// little less in height, so that rounding never spills a second, empty
// page: six months across and two down, each a table with its holidays
// below it, where a name of twelve characters (the longest the shipped file
// has, 皇太子明仁親王の結婚の儀) fits on one line at 8 pt. On a screen the
// months take the window's width, as many across as leave such a name room
// at 9 pt (a month 190 px wide at least), so that no width needs a
// horizontal scroll bar. A holiday never breaks across lines: a
// name too long for its month (a user's own) is cut with an ellipsis, and
// a month with more holidays than its place holds (only a user's own file
// gives one) lists them in two columns, where four characters fit.
constexpr char kStyle[] = R"(@page { size: A4 landscape; margin: 8mm; }
* { box-sizing: border-box; }
html { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
body { margin: 0; font-family: sans-serif; color: #1a1a1a; background: #fff; }
header { display: flex; flex-wrap: wrap; justify-content: space-between; align-items: baseline; gap: 0 6mm; border-bottom: 0.5mm solid #333; padding-bottom: 1mm; margin-bottom: 3mm; }
h1 { font-size: 20pt; margin: 0; }
header p { font-size: 11pt; margin: 0; }
.months { display: grid; gap: 3mm 4mm; }
section { min-width: 0; overflow: hidden; }
h2 { display: flex; justify-content: space-between; align-items: baseline; font-size: 13pt; margin: 0 0 1mm; border-bottom: 0.3mm solid #999; }
h2 span { font-size: 8pt; font-weight: normal; }
table { border-collapse: collapse; table-layout: fixed; width: 100%; }
th, td { padding: 0; text-align: center; font-size: 9pt; }
th { font-weight: normal; font-size: 8pt; border-bottom: 0.2mm solid #ccc; }
td.holiday { background: #fde2e2; font-weight: bold; }
.red { color: #d40000; }
.blue { color: #0047c8; }
ul { list-style: none; margin: 1.5mm 0 0; padding: 0; font-size: 8pt; line-height: 1.3; }
li { white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
li span { display: inline-block; width: 3.3em; }
ul.many { column-count: 2; column-gap: 2mm; }
@media screen {
  body { margin: 16px 24px; }
  .months { grid-template-columns: repeat(4, minmax(0, 1fr)); }
  th, td { height: 1.9em; }
  ul { font-size: 9pt; }
}
@media screen and (min-width: 1500px) { .months { grid-template-columns: repeat(6, minmax(0, 1fr)); } }
@media screen and (max-width: 899px) { .months { grid-template-columns: repeat(3, minmax(0, 1fr)); } }
@media screen and (max-width: 659px) { .months { grid-template-columns: repeat(2, minmax(0, 1fr)); } }
@media screen and (max-width: 459px) { .months { grid-template-columns: minmax(0, 1fr); } }
@media print {
  .sheet { width: 281mm; height: 192mm; display: flex; flex-direction: column; overflow: hidden; }
  .months { flex: 1; min-height: 0; grid-template-columns: repeat(6, minmax(0, 1fr)); grid-template-rows: repeat(2, minmax(0, 1fr)); }
  th, td { height: 6mm; }
}
)";

// The holidays of a month beyond which its list takes two columns: as many
// lines as fit below its table on paper.
constexpr std::size_t kHolidaysInOneColumn = 10;

// The kStyle class for the text colour, never null: a plain day gives an empty string, which the
// callers test to leave the class attribute out.
const char* colour_class(DayColour colour)
{
    switch (colour) {
    case DayColour::kRed: return "red";
    case DayColour::kBlue: return "blue";
    case DayColour::kPlain: break;
    }
    return "";
}

void append_day(std::string& html, std::int32_t year, unsigned month, const PageDay& day, std::size_t column)
{
    std::string classes = colour_class(ColourOf(day, column));
    if (day.holiday) {
        // Added to the colour, not in place of it: one class sets the text colour, the other the
        // background and weight. With no colour the value starts with a space, which HTML ignores
        // when it splits the classes.
        classes += " holiday";
    }
    html += "<td";
    if (!classes.empty()) {
        html += " class=\"" + classes + "\"";
    }
    html += " data-date=\"" + IsoDateText(year, month, day.day) + "\">" + std::to_string(day.day) + "</td>";
}

void append_month(std::string& html, std::int32_t year, const PageMonth& m)
{
    html += "<section>\n<h2>" + ja::CalendarMonthTitle(m.month) + " <span>" + ja::CalendarMonthDaysOff(m.days_off) + "</span></h2>\n";
    html += "<table>\n<thead><tr>";
    for (unsigned c = 0; c < 7; ++c) {
        const char* colour = colour_class(ColourOf(PageDay{}, c));
        html += *colour ? "<th class=\"" + std::string(colour) + "\">" : std::string("<th>");
        html += std::string(ja::CalendarWeekdayHead(std::chrono::weekday{c})) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& week : m.weeks) {
        html += "<tr>";
        for (std::size_t c = 0; c < week.size(); ++c) {
            if (week[c]) {
                append_day(html, year, m.month, *week[c], c);
            } else {
                html += "<td></td>";
            }
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    html += m.holidays.size() > kHolidaysInOneColumn ? "<ul class=\"many\">\n" : "<ul>\n";
    for (const PageHoliday& h : m.holidays) {
        html += "<li><span class=\"red\">" + ja::CalendarShortDate(static_cast<unsigned>(h.date.month()), static_cast<unsigned>(h.date.day())) + "</span>";
        AppendMarkupText(html, h.name);
        html += "</li>\n";
    }
    html += "</ul>\n</section>\n";
}

}  // namespace

std::string YearPageHtml(const YearPage& page)
{
    const std::string title = ja::CalendarPageTitle(page.year, page.eras);
    std::string html = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n<div class=\"sheet\">\n";
    html += "<header><h1>" + title + "</h1><p>" + ja::CalendarYearDaysOff(page.days_off) + "</p></header>\n";
    html += "<div class=\"months\">\n";
    for (const PageMonth& m : page.months) {
        append_month(html, page.year, m);
    }
    html += "</div>\n</div>\n</body>\n</html>\n";
    return html;
}

}  // namespace twnalo
