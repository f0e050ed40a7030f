// The calendar page and picture of a year whose holidays bear any names.
// Input: one byte that picks the year (1900 + byte % 200), then the names,
// one a line ("\n" ends each; any other byte, NUL among them, is a name's),
// the first name on 1 January, each next one a day later.
//
// A name is outside input that must neither add markup nor make a document
// invalid: each output is held to well-formed UTF-8 without a control
// character but the line end and without a noncharacter, and to exactly the
// markup the year itself gives: as many cells, list items and text
// elements as days and holidays ask for, and no other "<".

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar_page/page_html.h"
#include "calendar_page/page_svg.h"
#include "calendar_page/year_page.h"
#include "fuzz_check.h"
#include "platform/code_page.h"

namespace twnalo {
namespace {

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Well-formed UTF-8, no control character but "\n", no noncharacter.
void check_characters(const std::string& text)
{
    FUZZ_CHECK(IsValidUtf8(text));
    for (std::size_t i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(text[i] == '\n' || ControlCharacterLength(text, i) == 0);
    }
    FUZZ_CHECK(text.find("\xEF\xBF\xBE") == std::string::npos && text.find("\xEF\xBF\xBF") == std::string::npos);
    FUZZ_CHECK(text.find("\xEF\xB7\x90") == std::string::npos);
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace std::chrono;
    if (size == 0) {
        return 0;
    }
    const std::int32_t year = 1900 + data[0] % 200;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<twnalo::ListedHoliday> holidays;
    sys_days day{std::chrono::year{year} / January / 1};
    for (std::size_t start = 0; start < text.size() && holidays.size() < 365;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        holidays.push_back({year_month_day{day}, text.substr(start, end - start), 0});
        day += days{1};
        start = end + 1;
    }
    const twnalo::YearPage page = twnalo::MakeYearPage(year, holidays);
    const std::size_t days_in_year = static_cast<std::size_t>(
        (sys_days{std::chrono::year{year + 1} / January / 1} - sys_days{std::chrono::year{year} / January / 1}).count());

    const std::string html = twnalo::YearPageHtml(page);
    twnalo::check_characters(html);
    FUZZ_CHECK(twnalo::count(html, "<td") == 12 * twnalo::kWeeksShown * 7);
    FUZZ_CHECK(twnalo::count(html, "<td data-date=") + twnalo::count(html, "<td class=") == days_in_year);
    FUZZ_CHECK(twnalo::count(html, "<li>") == holidays.size());
    FUZZ_CHECK(twnalo::count(html, "<") == twnalo::count(YearPageHtml(twnalo::MakeYearPage(year, {})), "<") +
                                               4 * holidays.size());  // <li>, <span>, </span>, </li>

    const std::string svg = twnalo::YearPageSvg(page);
    twnalo::check_characters(svg);
    // The title and the year's days off; each month's name, days off and
    // weekdays; each day; each holiday's date and name.
    FUZZ_CHECK(twnalo::count(svg, "<text ") == 2 + 12 * (2 + 7) + days_in_year + 2 * holidays.size());
    FUZZ_CHECK(twnalo::count(svg, "<") == twnalo::count(YearPageSvg(twnalo::MakeYearPage(year, {})), "<") +
                                              4 * holidays.size() + twnalo::count(svg, "<rect ") - 1);
    return 0;
}
