/*
 * Builds tab-separated rows, re-ended lines and a year's table of workdays as strings. Each
 * function fills a local string and returns it, so calls share no state. Row fields pass through
 * append_field, which keeps them to one column; the table's cells go through append_line
 * unchanged.
 */
#include "window/window_copy.h"

#include "calendar/covered_years.h"
#include "calendar/workdays.h"
#include "platform/app_assert.h"
#include "words/words.h"

namespace twnalo {
namespace {

void append_field(std::string& text, std::string_view field)
{
    // Testing single bytes cannot hit part of a longer UTF-8 character, whose bytes are all 0x80
    // or above. Each match gives its own blank, so "\r\n" becomes two.
    for (const char c : field) {
        text += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    }
}

void append_line(std::string& text, std::string_view first, std::string_view second, std::string_view third,
                 std::string_view line_end)
{
    text.append(first).append("\t").append(second).append("\t").append(third).append(line_end);
}

}  // namespace

std::string RowsText(const std::vector<CopiedRow>& rows, std::string_view line_end)
{
    std::string text;
    for (const CopiedRow& row : rows) {
        append_field(text, row.date_text);
        text += '\t';
        append_field(text, row.name);
        text.append(line_end);
    }
    return text;
}

std::string LinesText(std::string_view text, std::string_view line_end)
{
    std::string lines;
    while (!text.empty()) {
        // Without a further '\n', end is npos and substr takes the rest. npos must be tested apart
        // below, since npos + 1 wraps to 0 and the loop would never end. "a\nb" gives two lines,
        // "a\n" one, an empty text none.
        const std::size_t end = text.find('\n');
        lines.append(text.substr(0, end)).append(line_end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string WorkdaysText(std::int32_t year, const std::vector<std::chrono::year_month_day>& holidays,
                         std::string_view line_end)
{
    using namespace std::chrono;
    TWNALO_ASSERT(IsCoveredYear(year));
    const WorkdayCalendar calendar(holidays, WeekdaySet::SaturdaySunday());
    std::string text;
    append_line(text, WorkdaysYearText(year), kWorkdaysDaysOffText, kWorkdaysWorkingText,
                line_end);
    std::int64_t year_days = 0;
    std::int64_t year_workdays = 0;
    for (unsigned m = 1; m <= 12; ++m) {
        const year_month month{std::chrono::year{year}, std::chrono::month{m}};
        const year_month_day first = month / 1;
        // Resolves to the month's real last day, so February has 28 or 29 days.
        const year_month_day last{month / std::chrono::last};
        const std::int64_t days = static_cast<unsigned>(last.day());
        // days includes both first and last, so Count must as well for the difference to be the
        // days off: 31 days with 21 workdays show 10, then 21.
        const std::int64_t workdays = calendar.Count(first, last);
        year_days += days;
        year_workdays += workdays;
        append_line(text, WorkdaysMonthText(m), std::to_string(days - workdays),
                    std::to_string(workdays), line_end);
    }
    append_line(text, kWorkdaysTotalText, std::to_string(year_days - year_workdays), std::to_string(year_workdays),
                line_end);
    return text;
}

}  // namespace twnalo
