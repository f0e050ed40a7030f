#include "calendar_page/page_svg.h"

#include <charconv>

#include "calendar/iso_date.h"
#include "calendar_page/markup_text.h"
#include "platform/code_page.h"
#include "words/words.h"

namespace twnalo {
namespace {

// Millimetres, as the HTML page's style sheet lays it out in print: six
// months across and two down, each with its holidays below its table.
constexpr double kMargin = 8, kPageWidth = 297;
constexpr double kMonthsTop = 22, kMonthsBottom = 202;
constexpr double kColumnGap = 4, kRowGap = 3;
constexpr std::size_t kMonthsAcross = 6;
constexpr double kMonthWidth = (kPageWidth - 2 * kMargin - (kMonthsAcross - 1) * kColumnGap) / kMonthsAcross;
constexpr double kMonthHeight = (kMonthsBottom - kMonthsTop - kRowGap) / 2;
constexpr double kCellWidth = kMonthWidth / 7, kCellHeight = 6;
constexpr double kTableTop = 7.5;  // below the month's top
// The list's first baseline below the month's top, its type (8 pt) and
// line; its date's width, 3.3 em.
constexpr double kListTop = kTableTop + 7 * kCellHeight + 1.5 + 2.9;
constexpr double kListSize = 2.82, kListLine = 3.67, kListDateWidth = 3.3 * kListSize;
// As many lines as fit below the table; a month with more holidays (only
// a user's own file gives one) lists them in two columns.
constexpr std::size_t kHolidaysInOneColumn = 10;
constexpr double kListColumnGap = 2;

constexpr char kRed[] = "#d40000", kBlue[] = "#0047c8", kInk[] = "#1a1a1a";

// A length with at most two decimals, the same text on every system and
// under every locale.
std::string mm(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    // Two decimals are written even for a whole number, so the zeros taken off end at the point
    // and the whole part keeps its own: 49.50 gives 49.5, and 100.00 gives 100.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value is rounded to -0.00, which the steps above cut to -0.
    return text == "-0" ? "0" : text;
}

const char* fill_of(DayColour colour)
{
    switch (colour) {
    case DayColour::kRed: return kRed;
    case DayColour::kBlue: return kBlue;
    case DayColour::kPlain: break;
    }
    return kInk;
}

// The width of text at size, guessed without a font: a full em for each
// character beyond ASCII (the names' kana and kanji), a little more than
// half for ASCII. An overestimate only presses a name a little.
double guessed_width(std::string_view utf8, double size)
{
    double ems = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // At least one byte a turn: a length of 0 would leave i where it is and the loop without
        // end.
        const std::size_t n = std::max<std::size_t>(1, Utf8SequenceLength(utf8.substr(i)));
        ems += n == 1 ? 0.6 : 1.0;
        i += n;
    }
    return ems * size;
}

// Puts attributes and content in as they are: attributes must bring its own leading space, and
// content must be escaped by the caller, as append_month does with the holidays' names. y is the
// text's baseline, not its top.
std::string text_element(double x, double y, double size, const char* fill, std::string_view attributes,
                         std::string_view content)
{
    return "<text x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(size) + "\" fill=\"" + fill + "\"" +
           std::string(attributes) + ">" + std::string(content) + "</text>\n";
}

void append_month(std::string& svg, std::int32_t year, const PageMonth& m, double left, double top)
{
    svg += "<g>\n";
    svg += text_element(left, top + 4.5, 4.59, kInk, " font-weight=\"bold\"", ja::CalendarMonthTitle(m.month));
    svg += text_element(left + kMonthWidth, top + 4.5, 2.82, kInk, " text-anchor=\"end\"", ja::CalendarMonthDaysOff(m.days_off));
    svg += "<line x1=\"" + mm(left) + "\" y1=\"" + mm(top + 6) + "\" x2=\"" + mm(left + kMonthWidth) + "\" y2=\"" +
           mm(top + 6) + "\" stroke=\"#999\" stroke-width=\"0.3\"/>\n";
    const double table_top = top + kTableTop;
    for (unsigned c = 0; c < 7; ++c) {
        svg += text_element(left + (c + 0.5) * kCellWidth, table_top + 4.2, 2.82, fill_of(ColourOf(PageDay{}, c)),
                            " text-anchor=\"middle\"", ja::CalendarWeekdayHead(std::chrono::weekday{c}));
    }
    for (std::size_t w = 0; w < m.weeks.size(); ++w) {
        const double row_top = table_top + (w + 1) * kCellHeight;
        for (std::size_t c = 0; c < m.weeks[w].size(); ++c) {
            const auto& day = m.weeks[w][c];
            if (!day) {
                continue;
            }
            if (day->holiday) {
                svg += "<rect x=\"" + mm(left + c * kCellWidth) + "\" y=\"" + mm(row_top) + "\" width=\"" +
                       mm(kCellWidth) + "\" height=\"" + mm(kCellHeight) + "\" fill=\"#fde2e2\"/>\n";
            }
            const std::string id = " id=\"d" + IsoDateText(year, m.month, day->day) + "\" text-anchor=\"middle\"" +
                                   (day->holiday ? " font-weight=\"bold\"" : "");
            svg += text_element(left + (c + 0.5) * kCellWidth, row_top + 4.2, 3.17, fill_of(ColourOf(*day, c)), id,
                                std::to_string(day->day));
        }
    }
    const std::size_t columns = m.holidays.size() > kHolidaysInOneColumn ? 2 : 1;
    const std::size_t per_column = (m.holidays.size() + columns - 1) / columns;
    const double column_width = (kMonthWidth - (columns - 1) * kListColumnGap) / columns;
    const double name_width = column_width - kListDateWidth;
    for (std::size_t i = 0; i < m.holidays.size(); ++i) {
        const PageHoliday& h = m.holidays[i];
        const double x = left + (i / per_column) * (column_width + kListColumnGap);
        const double y = top + kListTop + (i % per_column) * kListLine;
        svg += text_element(x, y, kListSize, kRed, "", ja::CalendarShortDate(static_cast<unsigned>(h.date.month()), static_cast<unsigned>(h.date.day())));
        // Pressed into its place rather than cut or broken: a name stays whole.
        const std::string pressed = guessed_width(h.name, kListSize) > name_width
                                        ? " textLength=\"" + mm(name_width) + "\" lengthAdjust=\"spacingAndGlyphs\""
                                        : "";
        svg += text_element(x + kListDateWidth, y, kListSize, kInk, pressed, MarkupText(h.name));
    }
    svg += "</g>\n";
}

}  // namespace

std::string YearPageSvg(const YearPage& page)
{
    const std::string title = ja::CalendarPageTitle(page.year, page.eras);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"297mm\" height=\"210mm\" "
                      "viewBox=\"0 0 297 210\" font-family=\"sans-serif\">\n"
                      "<title>" + title + "</title>\n"
                      "<rect width=\"297\" height=\"210\" fill=\"#fff\"/>\n";
    svg += text_element(kMargin, 16, 7.06, kInk, " font-weight=\"bold\"", title);
    svg += text_element(kPageWidth - kMargin, 16, 3.88, kInk, " text-anchor=\"end\"", ja::CalendarYearDaysOff(page.days_off));
    svg += "<line x1=\"" + mm(kMargin) + "\" y1=\"18.5\" x2=\"" + mm(kPageWidth - kMargin) +
           "\" y2=\"18.5\" stroke=\"#333\" stroke-width=\"0.5\"/>\n";
    for (std::size_t i = 0; i < page.months.size(); ++i) {
        const double left = kMargin + (i % kMonthsAcross) * (kMonthWidth + kColumnGap);
        const double top = kMonthsTop + (i / kMonthsAcross) * (kMonthHeight + kRowGap);
        append_month(svg, page.year, page.months[i], left, top);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace twnalo
