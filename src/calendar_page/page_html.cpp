/*
 * Turns a finished YearPage into one HTML document with its style sheet inline, appending piece by
 * piece to a single string. YearPageHtml writes the head and the page header and calls
 * append_month for each month, which calls append_day for each filled cell. The class names and
 * the nesting written here must match the selectors in kStyle, or the layout and the colours are
 * lost.
 */
#include "calendar_page/page_html.h"

#include <chrono>

#include "calendar/iso_date.h"
#include "calendar_page/markup_text.h"
#include "words/words.h"

namespace twnalo {
namespace {

// Sizes in millimetres: the page's 297 x 210 less a margin of 8 on each
// side, and a little less in height, so that rounding never spills a
// second, empty page. A month whose holidays fill more lines than its
// block holds gets a smaller type (many).
constexpr char kStyle[] = R"(@page { size: A4 landscape; margin: 8mm; }
* { box-sizing: border-box; }
html { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
body { margin: 8mm; font-family: sans-serif; color: #1a1a1a; background: #fff; }
@media print { body { margin: 0; } }
.sheet { width: 281mm; height: 192mm; display: flex; flex-direction: column; overflow: hidden; }
header { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 0.5mm solid #333; padding-bottom: 1mm; margin-bottom: 3mm; }
h1 { font-size: 20pt; margin: 0; }
header p { font-size: 11pt; margin: 0; }
.months { flex: 1; min-height: 0; display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); grid-template-rows: repeat(3, minmax(0, 1fr)); gap: 3mm 6mm; }
h2 { display: flex; justify-content: space-between; align-items: baseline; font-size: 13pt; margin: 0 0 1mm; border-bottom: 0.3mm solid #999; }
h2 span { font-size: 8pt; font-weight: normal; }
.month-body { display: flex; gap: 1.5mm; align-items: flex-start; }
table { border-collapse: collapse; flex: none; }
th, td { width: 5.6mm; height: 6mm; padding: 0; text-align: center; font-size: 9pt; }
th { font-weight: normal; font-size: 7.5pt; border-bottom: 0.2mm solid #ccc; }
td.holiday { background: #fde2e2; font-weight: bold; }
.red { color: #d40000; }
.blue { color: #0047c8; }
ul { list-style: none; margin: 0; padding: 0; min-width: 0; font-size: 7.5pt; line-height: 1.3; }
li { padding-left: 8.5mm; text-indent: -8.5mm; }
li span { display: inline-block; width: 8.5mm; text-indent: 0; }
ul.many { font-size: 5.5pt; }
)";

// The holidays of a month beyond which its list gets the smaller type.
constexpr std::size_t kHolidaysAtFullSize = 12;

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

// Appends one month's section. The table comes before the list because month-body is a flex row,
// which puts the first of them on the left.
void append_month(std::string& html, std::int32_t year, const PageMonth& m)
{
    html += "<section>\n<h2>" + ja::CalendarMonthTitle(m.month) + " <span>" + ja::CalendarMonthDaysOff(m.days_off) + "</span></h2>\n";
    html += "<div class=\"month-body\">\n<table>\n<thead><tr>";
    for (unsigned c = 0; c < 7; ++c) {
        // A default PageDay leaves the column as the only thing that varies, so the heads are
        // coloured by the same ColourOf as the cells below.
        const char* colour = colour_class(ColourOf(PageDay{}, c));
        html += *colour ? "<th class=\"" + std::string(colour) + "\">" : std::string("<th>");
        // weekday{0} is Sunday, so the columns run from Sunday to Saturday, and the weeks of m
        // must hold their days in that order.
        html += std::string(ja::CalendarWeekdayHead(std::chrono::weekday{c})) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& week : m.weeks) {
        html += "<tr>";
        for (std::size_t c = 0; c < week.size(); ++c) {
            if (week[c]) {
                append_day(html, year, m.month, *week[c], c);
            } else {
                // An empty cell still takes its place; without it the days after it would slide
                // left under the wrong weekday.
                html += "<td></td>";
            }
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    // 12 holidays keep the full size, 13 get the smaller one. A month without any still gets an
    // empty list.
    html += m.holidays.size() > kHolidaysAtFullSize ? "<ul class=\"many\">\n" : "<ul>\n";
    for (const PageHoliday& h : m.holidays) {
        html += "<li><span class=\"red\">" + ja::CalendarShortDate(static_cast<unsigned>(h.date.month()), static_cast<unsigned>(h.date.day())) + "</span>";
        // The name is text from a rule file, so it is escaped on its way into the page.
        AppendMarkupText(html, h.name);
        html += "</li>\n";
    }
    html += "</ul>\n</div>\n</section>\n";
}

}  // namespace

std::string YearPageHtml(const YearPage& page)
{
    const std::string title = ja::CalendarPageTitle(page.year);
    std::string html = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n<div class=\"sheet\">\n";
    html += "<header><h1>" + title + "</h1><p>" + ja::CalendarYearDaysOff(page.days_off) + "</p></header>\n";
    html += "<div class=\"months\">\n";
    // The grid fills row by row in the order of the sections, four to a row, so the fifth month
    // starts the second row.
    for (const PageMonth& m : page.months) {
        append_month(html, page.year, m);
    }
    html += "</div>\n</div>\n</body>\n</html>\n";
    return html;
}

}  // namespace twnalo
