/*
 * Checks how the text of a rule file becomes the listing of one year, and how the holidays of a
 * single day are picked from it. The helper listed turns a listing into lines of text, so one
 * value in a table states the line numbers, dates, names and bad lines together with their order.
 * Further tests cover names in code page 932, one RuleFile asked for several years, and the
 * message for a bad line.
 */
#include "calendar/holiday_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date.h"

namespace twnalo {
namespace {

using namespace std::chrono;
using Log = std::vector<std::string>;

std::string iso(const year_month_day& date)
{
    // A date such as 2003-07-21 takes 10 characters and a NUL; snprintf would cut a longer one
    // instead of writing past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The listing of text for year as a reader of the file meets it: each
// holiday with its line, each bad line, and last the line that ended it.
Log listed(const std::string& text, std::int32_t year = 2003)
{
    // The RuleFile is a temporary that is gone after this statement, so the entries read below
    // must not depend on it.
    const HolidayListing listing = ListHolidays(RuleFile(text), year);
    EXPECT_EQ(listing.year, year);
    Log log;
    for (const HolidayListing::Entry& entry : listing.entries) {
        if (const auto* h = std::get_if<ListedHoliday>(&entry)) {
            log.push_back(std::to_string(h->line_number) + ": " + iso(h->date) + " " + h->name);
        } else {
            // An entry that is no ListedHoliday has to be a BadHolidayLine; std::get would throw
            // for anything else.
            log.push_back(std::to_string(std::get<BadHolidayLine>(entry).line_number) + ": bad");
        }
    }
    // Kept apart from the entries because it ends the listing. It goes last in the log, and the
    // lines after it in the file, good or bad, leave no trace.
    if (listing.no_such_day) {
        log.push_back(std::to_string(listing.no_such_day->line_number) + ": no such day");
    }
    return log;
}

// A line's years are looked at before its month: the month 99999999999 makes the line bad in 2001,
// which lies in 2000 to 2001, but goes unreported in 2003.
TEST(ListHolidays, ReadsTheFileAsTheDefinitionFileIsRead)
{
    struct Case {
        const char* what;
        std::string text;
        std::int32_t year;
        Log listing;
    };
    // In w3d2 the 3 counts weeks and the 2 is Monday. July 2003 begins on a Tuesday, so its
    // Mondays are the 7th, 14th and 21st, and the third is the 21st. April 2009 has Mondays on the
    // 6th, 13th, 20th and 27th, so w5d2 finds no day, while April 2001 has a fifth one on the
    // 30th. The literal after \x1A is split off where a digit follows, because a hex escape takes
    // in every hex digit after it.
    const Case cases[] = {
        {"LF line ends", "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\n", 2003,
         {"1: 2003-07-21 Marine", "2: 2003-01-01 NewYear"}},
        {"CR LF line ends", "Marine,7,w3d2,2003,\r\nNewYear,1,d1,1948,\r\n", 2003,
         {"1: 2003-07-21 Marine", "2: 2003-01-01 NewYear"}},
        {"CR inside a line is dropped", "Mar\rine,7,w3d2,20\r03,\r\n", 2003, {"1: 2003-07-21 Marine"}},
        {"CR alone ends no line: one line, line 1", "bad\rbad\rbad\r", 2003, {"1: bad"}},
        {"last line without LF", "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,", 2003,
         {"1: 2003-07-21 Marine", "2: 2003-01-01 NewYear"}},
        {"trailing empty lines give nothing", "Marine,7,w3d2,2003,\n\n\r\n\n", 2003, {"1: 2003-07-21 Marine"}},
        {"Ctrl-Z as the last byte", "Marine,7,w3d2,2003,\n\x1A", 2003, {"1: 2003-07-21 Marine"}},
        {"nothing after Ctrl-Z is read", "Marine,7,w3d2,2003,\n\x1A" "NewYear,1,d1,1948,\nbad\n", 2003,
         {"1: 2003-07-21 Marine"}},
        {"Ctrl-Z ends a line", "Marine,7,w3d2,2003,\x1A" "1999\n", 2003, {"1: 2003-07-21 Marine"}},
        {"line 4 after two comments and an empty line", "# one\n#two\n\nbad\n", 2003, {"4: bad"}},
        {"two bad lines, in order, good lines around",
         "Marine,7,w3d2,2003,\nbad\nNewYear,1,d1,1948,\n#\nbad,1\nMarine,7,w3d2,2003,", 2003,
         {"1: 2003-07-21 Marine", "2: bad", "3: 2003-01-01 NewYear", "5: bad", "6: 2003-07-21 Marine"}},
        {"blank before # and the full-width number sign are definitions",
         " #A,1,d1,2003,\n＃B,1,d2,2003,\n", 2003, {"1: 2003-01-01  #A", "2: 2003-01-02 ＃B"}},
        {"a line of blanks is a definition", "   \n", 2003, {"1: bad"}},
        {"duplicates and out-of-order lines keep file order",
         "Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\nMarine,7,w3d2,2003,\n", 2003,
         {"1: 2003-07-21 Marine", "2: 2003-01-01 NewYear", "3: 2003-07-21 Marine"}},
        {"empty file", "", 2003, {}},
        {"only comments and empty lines", "# a\n\n#b\r\n", 2003, {}},
        {"no line holds this year", "Old,1,d15,1948,1999\n", 2003, {}},
        {"a bad month goes unnoticed outside its years", "A,99999999999,d1,2000,2001\nB,1,d1,1900,\n", 2003,
         {"2: 2003-01-01 B"}},
        {"and is reported within them", "A,99999999999,d1,2000,2001\nB,1,d1,1900,\n", 2001,
         {"1: bad", "2: 2001-01-01 B"}},
        {"a day that does not exist ends the listing at its line",
         "Marine,7,w3d2,2003,\nbad\nFeb30,2,d30,2003,\nNewYear,1,d1,1948,\nbad\n", 2003,
         {"1: 2003-07-21 Marine", "2: bad", "3: no such day"}},
        {"a fifth Monday that April 2009 lacks", "A,4,w5d2,2000,\nB,1,d1,1900,\n", 2009,
         {"1: no such day"}},
        {"but April 2001 has", "A,4,w5d2,2000,\nB,1,d1,1900,\n", 2001, {"1: 2001-04-30 A", "2: 2001-01-01 B"}},
        {"equinoxes by the formula", "S,3,eqx,1900,\nA,9,eqx,1900,\n", 2012, {"1: 2012-03-20 S", "2: 2012-09-22 A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.text, c.year), c.listing);
    }
}

TEST(ListHolidays, NamesOfACodePage932FileComeOutAsUtf8)
{
    // 海の日 in code page 932; the whole file decides, so ﾎｼ (CE BC), which
    // alone would pass for UTF-8 "μ", is read as code page 932 too.
    const std::string text = "\x8a\x43\x82\xcc\x93\xfa,7,w3d2,2003,\r\n\xce\xbc,1,d1,2003,\r\n";
    EXPECT_EQ(listed(text), (Log{"1: 2003-07-21 海の日", "2: 2003-01-01 ﾎｼ"}));
    // The same name given in UTF-8 must come through unchanged.
    EXPECT_EQ(listed("海の日,7,w3d2,2003,"), Log{"1: 2003-07-21 海の日"});
}

TEST(ListHolidays, TheSameFileListsEveryYearAsAFreshReadDoes)
{
    // Names are converted when the file is read: a later year, and a copy
    // of the file, see the same names as a file read afresh.
    const RuleFile file("\x8c\xb3\x93\xfa,1,d1,1948,\r\nA,2,d29,1900,\r\n");
    const RuleFile copy = file;
    // The span has leap years and common ones. In 2000 and 2004 both lines give an entry; in the
    // other five years 29 February does not exist, so the listing has one entry and then
    // no_such_day.
    for (std::int32_t year = 1999; year <= 2005; ++year) {
        SCOPED_TRACE(year);
        const HolidayListing fresh = ListHolidays(RuleFile("\x8c\xb3\x93\xfa,1,d1,1948,\r\nA,2,d29,1900,\r\n"), year);
        for (const RuleFile* f : {&file, &copy}) {
            const HolidayListing again = ListHolidays(*f, year);
            // Must stop the test on a difference, since the loop below uses the index of one
            // listing in the other.
            ASSERT_EQ(again.entries.size(), fresh.entries.size());
            for (std::size_t i = 0; i < fresh.entries.size(); ++i) {
                // std::get also demands that each entry is a holiday: it throws on a bad line, of
                // which this file has none.
                EXPECT_EQ(std::get<ListedHoliday>(again.entries[i]).date, std::get<ListedHoliday>(fresh.entries[i]).date);
                EXPECT_EQ(std::get<ListedHoliday>(again.entries[i]).name, std::get<ListedHoliday>(fresh.entries[i]).name);
            }
            EXPECT_EQ(again.no_such_day.has_value(), fresh.no_such_day.has_value());
        }
    }
    // The loop only shows that the listings agree. This pins the name itself, which a wrong
    // conversion made the same way everywhere would not give.
    EXPECT_EQ(std::get<ListedHoliday>(ListHolidays(file, 2003).entries.at(0)).name, "元日");
}

TEST(HolidaysOn, TheHolidaysOfADayInLineOrder)
{
    const HolidayListing listing =
        ListHolidays(RuleFile("A,5,d3,2003,\nbad\nB,5,d4,2003,\nC,5,d3,2003,\n"), 2003);
    struct Case {
        const char* what;
        year_month_day date;
        std::vector<std::int64_t> lines;
    };
    // The whole date is compared: 3 May 2004 finds nothing in the listing of 2003, though its
    // month and day match.
    const Case cases[] = {
        {"two holidays on a day, a bad line between", 2003y / 5 / 3, {1, 4}},
        {"one", 2003y / 5 / 4, {3}},
        {"none", 2003y / 5 / 5, {}},
        {"another year's day", 2004y / 5 / 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::int64_t> lines;
        for (const ListedHoliday& h : HolidaysOn(listing, c.date)) {
            EXPECT_EQ(h.date, c.date);
            lines.push_back(h.line_number);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(BadHolidayLineMessage, NamesTheLineBetweenBlanks)
{
    EXPECT_EQ(BadHolidayLineMessage(4), "祝日定義ファイル 4 行の祝日定義に誤りがありました。");
    // One more than a signed 32-bit integer holds, so the line number must stay 64 bits wide up to
    // the text.
    EXPECT_EQ(BadHolidayLineMessage(2147483648LL), "祝日定義ファイル 2147483648 行の祝日定義に誤りがありました。");
}

}  // namespace
}  // namespace twnalo
