// The HTML page and the SVG picture of a year: what each day's cell says,
// the counts, the names escaped, and nothing fetched from elsewhere.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "calendar_page/page_html.h"
#include "calendar_page/page_svg.h"
#include "calendar_page/year_page.h"

namespace {

using namespace std::chrono;
using twnalo::ListedHoliday;

// Builds an entry for a date in 2026. The line number is 0 because these holidays come from no
// rule file, and the checks do not look at it.
ListedHoliday holiday(unsigned m, unsigned d, std::string name)
{
    return {year{2026} / month{m} / day{d}, std::move(name), 0};
}

// Part of 2026's holidays, one of them on a Saturday (a file's own day),
// and a name meant to break out of the markup.
const std::vector<ListedHoliday> kHolidays = {
    holiday(1, 1, "元日"), holiday(1, 12, "成人の日"), holiday(5, 3, "憲法記念日"), holiday(5, 6, "振替休日"),
    holiday(10, 31, "土曜の会社休み"), holiday(12, 29, "<script>alert(\"x\")</script>&amp;'"),
};

// Has to stay below kHolidays: objects at namespace scope in one file are initialised in the order
// of their definitions, and MakeYearPage would otherwise get a vector not yet constructed.
const twnalo::YearPage kPage = twnalo::MakeYearPage(2026, kHolidays);

// Counts the places where part starts in text. The search resumes one character after each match,
// so overlapping ones count too: "aa" is in "aaa" twice.
int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(PageMarkupTest, HtmlDayCellsAreColouredByDay)
{
    const std::string html = twnalo::YearPageHtml(kPage);
    // Each cell is matched from its opening tag through its number, so an extra or missing class
    // fails the case. A holiday's red wins over a Saturday's blue, and an ordinary weekday has no
    // class attribute at all.
    struct Case {
        const char* what;
        std::string cell;
    } cases[] = {
        {"a holiday on a Thursday", "<td class=\"red holiday\" data-date=\"2026-01-01\">1</td>"},
        {"a holiday on a Monday", "<td class=\"red holiday\" data-date=\"2026-01-12\">12</td>"},
        {"a holiday on a Sunday", "<td class=\"red holiday\" data-date=\"2026-05-03\">3</td>"},
        {"a holiday on a Saturday: red", "<td class=\"red holiday\" data-date=\"2026-10-31\">31</td>"},
        {"a Saturday", "<td class=\"blue\" data-date=\"2026-01-03\">3</td>"},
        {"a Sunday", "<td class=\"red\" data-date=\"2026-01-04\">4</td>"},
        {"a working day", "<td data-date=\"2026-01-02\">2</td>"},
        {"a day after a holiday", "<td data-date=\"2026-05-07\">7</td>"},
        {"the weekdays' heads", "<th class=\"red\">日</th><th>月</th><th>火</th><th>水</th><th>木</th><th>金</th>"
                                "<th class=\"blue\">土</th>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(html.find(c.cell), std::string::npos);
    }
    // One dated cell for each day of 2026; repeating the days of neighbouring months in a grid
    // would push the count past 365.
    EXPECT_EQ(occurrences(html, "data-date=\"2026-"), 365);
    // One for each entry of kHolidays; the leading blank and the closing quote tie the match to
    // the end of a class attribute.
    EXPECT_EQ(occurrences(html, " holiday\""), 6);
    // The number of rows does not depend on the month: February 2026 starts on a Sunday and would
    // fit in four weeks, yet has six. 12 * 7 = 84.
    EXPECT_EQ(occurrences(html, "<tr>"), 12 * 7);  // the heads and six weeks a month
}

TEST(PageMarkupTest, HtmlTitleCountsAndList)
{
    const std::string html = twnalo::YearPageHtml(kPage);
    // The 108 days are 52 Saturdays, 52 Sundays, 1 and 12 January, 6 May and 29 December; 3 May
    // and 31 October are weekend days already. Zero times means the text must not occur, and since
    // one holiday's name holds a script tag, that case also fails if escaping is lost.
    struct Case {
        const char* what;
        std::string text;
        int times;
    } cases[] = {
        {"the title with its era, in the head and the page", "2026年（令和8年） 日本の祝日", 2},
        {"the year's days off: 104 weekend days, four holidays on weekdays",
         "<p>年間の休日 108日（土曜・日曜と祝日）</p>", 1},
        {"January: nine weekend days and two holidays", "<h2>1月 <span>休日 11日</span></h2>", 1},
        {"May: a holiday on a Sunday counts once", "<h2>5月 <span>休日 11日</span></h2>", 1},
        {"October: the Saturday holiday adds nothing", "<h2>10月 <span>休日 9日</span></h2>", 1},
        {"February: the weekends alone", "<h2>2月 <span>休日 8日</span></h2>", 1},
        {"a holiday listed beside its month", "<li><span class=\"red\">1/12</span>成人の日</li>", 1},
        {"May's holidays by date", "<li><span class=\"red\">5/3</span>憲法記念日</li>\n"
                                   "<li><span class=\"red\">5/6</span>振替休日</li>", 1},
        {"the name escaped",
         "<li><span class=\"red\">12/29</span>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&amp;amp;&#39;</li>", 1},
        {"A4 landscape", "@page { size: A4 landscape;", 1},
        {"no script anywhere", "<script", 0},
        {"nothing fetched", "http", 0},
        {"no picture", "<img", 0},
        {"no style sheet, font or picture from elsewhere", "url(", 0},
        {"no link", "<link", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(occurrences(html, c.text), c.times);
    }
    // rfind from position 0 can match only at the start, so this checks how the page begins.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"ja\">", 0), 0u);
}

TEST(PageMarkupTest, SvgDaysColouredNamesEscapedLongNamesPressed)
{
    // Three of these fall on weekdays, 1 January, 29 April and 9 June, hence 104 + 3 = 107 days
    // off below.
    const std::vector<ListedHoliday> holidays = {
        holiday(1, 1, "元日"), holiday(10, 31, "土曜の会社休み"),
        holiday(4, 29, "<tspan>&"), holiday(6, 9, "皇太子・徳仁親王の結婚の儀")};
    const std::string svg = twnalo::YearPageSvg(twnalo::MakeYearPage(2026, holidays));
    // April and June reach nine days off with eight weekend days and a holiday, the other three
    // months with nine weekend days. The search is for href rather than http because the SVG
    // namespace declaration itself contains http.
    struct Case {
        const char* what;
        std::string text;
        int times;
    } cases[] = {
        {"a holiday", "fill=\"#d40000\" id=\"d2026-01-01\" text-anchor=\"middle\" font-weight=\"bold\">1</text>", 1},
        {"a holiday on a Saturday", "fill=\"#d40000\" id=\"d2026-10-31\" text-anchor=\"middle\" font-weight=\"bold\">31<", 1},
        {"a Saturday", "fill=\"#0047c8\" id=\"d2026-01-03\" text-anchor=\"middle\">3<", 1},
        {"a Sunday", "fill=\"#d40000\" id=\"d2026-01-04\" text-anchor=\"middle\">4<", 1},
        {"a working day", "fill=\"#1a1a1a\" id=\"d2026-01-02\" text-anchor=\"middle\">2<", 1},
        {"every day once", "id=\"d2026-", 365},
        {"the year's days off", ">年間の休日 107日（土曜・日曜と祝日）</text>", 1},
        {"nine days off in March, April, June (with a holiday) and October (the Saturday holiday adds none), "
         "November", ">休日 9日</text>", 5},
        {"the name escaped", ">&lt;tspan&gt;&amp;</text>", 1},
        {"a short name at its own width", "fill=\"#1a1a1a\">元日</text>", 1},
        {"a long name pressed into its place", "lengthAdjust=\"spacingAndGlyphs\">皇太子・徳仁親王の結婚の儀</text>", 1},
        {"generic fonts only", "font-family=\"sans-serif\"", 1},
        {"nothing fetched", "href", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(occurrences(svg, c.text), c.times);
    }
    // The viewBox repeats the size in millimetres, so one drawing unit is one millimetre on an A4
    // landscape sheet.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "version=\"1.1\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 297 210\"",
                        0),
              0u);
}

}  // namespace
