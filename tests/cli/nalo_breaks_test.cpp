// nalo breaks, as a process: the runs of days off, and where they are cut.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/nalo_run.h"

namespace {

using namespace twnalo::nalo_test;

// Gives nalo whole command lines and compares status, output and error text exactly. A break joins
// holidays and weekend days that touch, and lists the names of the holidays in it.
TEST(NaloBreaks, OfTheShippedFile)
{
    const std::string shipped = kShipped.string();
    // The company's own days off, added with --also. They fill the days between the weekend that
    // starts on 2025-12-27 and the New Year, so that one run reaches across both.
    const std::string year_end = Fixture("year_end.csv");
    // 2026-05-02 is a Saturday, and the holidays from the 3rd to the 6th follow it: five days,
    // just enough for --min 5. With Sunday as the only weekend day that Saturday drops out, which
    // leaves 05-03 to 05-06, four days. A break that lies partly in the year is listed whole, so
    // 2026 shows the one from 2025-12-27. The largest --min, 73049, is the number of days from
    // 1900 to 2099: 200 * 365 and 49 leap days. Finding nothing gives exit 0 in text but exit 1 in
    // iCalendar.
    ExpectOutcomes({
        {"Golden Week and Silver Week of 2026, five days or more",
         {"--file", shipped, "breaks", "2026", "--min", "5"}, 0,
         "2026-05-02 \u2013 2026-05-06  5 days  憲法記念日, みどりの日, こどもの日, 振替休日\n"
         "2026-09-19 \u2013 2026-09-23  5 days  敬老の日, 国民の休日, 秋分の日\n",
         ""},
        {"the company's winter break, whole at both ends of the year",
         {"--file", shipped, "--also", year_end, "breaks", "2026", "--min", "6", "--lang", "en"}, 0,
         "2025-12-27 \u2013 2026-01-04  9 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n"
         "2026-12-29 \u2013 2027-01-03  6 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n",
         ""},
        {"Golden Week 2019, ten days off", {"--file", shipped, "breaks", "--from", "2019", "--to", "2019", "--min",
                                             "10", "--format", "csv"},
         0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n"
         "2019-04-27,2019-05-06,10,\"昭和の日, 国民の休日, 即位の日, 憲法記念日, みどりの日, こどもの日, 振替休日\",0,0\r\n",
         ""},
        {"Sunday alone as the weekend",
         {"--file", shipped, "breaks", "2026", "--min", "4", "--weekend", "sun", "--format", "json"}, 0,
         "[\n  {\"first\": \"2026-05-03\", \"last\": \"2026-05-06\", \"days\": 4, \"holidays\": [\"憲法記念日\", "
         "\"みどりの日\", \"こどもの日\", \"振替休日\"], \"cut_at_start\": false, \"cut_at_end\": false},\n"
         "  {\"first\": \"2026-09-20\", \"last\": \"2026-09-23\", \"days\": 4, \"holidays\": [\"敬老の日\", "
         "\"国民の休日\", \"秋分の日\"], \"cut_at_start\": false, \"cut_at_end\": false}\n]\n",
         ""},
        {"a year outside the covered ones", {"--file", shipped, "breaks", "2100"}, 2, "",
         UsageError("breaks covers the years 1900 to 2099, not 2100")},
        {"--min 0", {"--file", shipped, "breaks", "2026", "--min", "0"}, 2, "",
         UsageError("--min: not a number of days from 1 to 73049: '0'")},
        {"--min elsewhere", {"--file", shipped, "2026", "--min", "3"}, 2, "", UsageError("--min goes with breaks only")},
        {"an ics without a break is not written", {"--file", shipped, "breaks", "2026", "--min", "11", "--format", "ics"},
         1, "",
         "nalo: no break of 11 days or more from 2026 to 2026: an iCalendar file needs one event at least, so none is "
         "written\n"},
        {"no break in text is no error", {"--file", shipped, "breaks", "2026", "--min", "11"}, 0, "", ""},
    });
}

// A run of days off that reaches an end of the covered days is cut there:
// it may go on, so every format says so and --min never drops it.
TEST(NaloBreaks, CutAtTheCoveredEnds)
{
    const std::string shipped = kShipped.string();
    const std::string year_end = Fixture("year_end.csv");
    // The run at the end of 2099 has 3 days, fewer than --min 6 or 10, and is listed all the same
    // because it is cut. The whole break of 9 days before it passes --min 6 and drops out at 10.
    const std::vector<std::string> end_2099 = {"--file", shipped, "--also", year_end, "breaks", "2099"};
    // 1900-01-01 is a Monday, so with --weekend mon the first covered day is off by itself: a run
    // of one day without a holiday's name.
    const std::vector<std::string> start_1900 = {"--file", shipped, "breaks", "1900", "--weekend", "mon"};
    // Every day off: one run from the first covered day to the last.
    const std::vector<std::string> every_day = {"--file",   Fixture("sample.csv"), "breaks", "1900", "--weekend",
                                                "mon,tue,wed,thu,fri,sat,sun", "--format", "ics"};
    // What the expected calendars share, placed around the lines of the one event in each; the
    // time stamp is the same constant in them all, so whole outputs can be compared.
    const std::string event_head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tarnwick//Holiday Ver.1.0//JA\r\n"
                                   "CALSCALE:GREGORIAN\r\nBEGIN:VEVENT\r\n";
    const std::string event_tail = "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // In iCalendar DTEND is the day after the last, so a run to 2099-12-31 ends at 21000101. Long
    // lines are folded with CR LF and a blank after at most 75 bytes: "DESCRIPTION:" up to "go on
    // af" is exactly 75. The Japanese line on 1900-01-01 stops at 74, since its next character has
    // three bytes and is not split. A comma inside a text is written "\,". The last two cases are
    // one run of 73049 days cut at both ends, so both sentences appear, with a blank between them
    // in English and none in Japanese.
    ExpectOutcomes({
        {"text: the last day marked, the length at least", With(end_2099, {"--min", "6", "--lang", "ja"}), 0,
         "2098-12-27 \u2013 2099-01-04  9日  年末年始休業, 大晦日, 元日\n"
         "2099-12-29 \u2013 2099-12-31\u2026  3日以上  年末年始休業, 大晦日\n",
         ""},
        {"text in English", With(end_2099, {"--min", "6", "--lang", "en"}), 0,
         "2098-12-27 \u2013 2099-01-04  9 days  Year-end holiday, New Year's Eve, New Year's Day, New Year holiday\n"
         "2099-12-29 \u2013 2099-12-31\u2026  3 days or more  Year-end holiday, New Year's Eve\n",
         ""},
        {"csv: a column for each end, after the others", With(end_2099, {"--min", "6", "--format", "csv"}), 0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n"
         "2098-12-27,2099-01-04,9,\"年末年始休業, 大晦日, 元日\",0,0\r\n"
         "2099-12-29,2099-12-31,3,\"年末年始休業, 大晦日\",0,1\r\n",
         ""},
        {"json", With(end_2099, {"--min", "10", "--format", "json"}), 0,
         "[\n  {\"first\": \"2099-12-29\", \"last\": \"2099-12-31\", \"days\": 3, \"holidays\": [\"年末年始休業\", "
         "\"大晦日\"], \"cut_at_start\": false, \"cut_at_end\": true}\n]\n",
         ""},
        {"ics: the summary and a description", With(end_2099, {"--min", "10", "--format", "ics", "--lang", "en"}), 0,
         event_head +
             "UID:20991229-7e8ffe56004450ee@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:20991229\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:3 days off or more: Year-end holiday\\, New Year's Eve\r\n"
             "DESCRIPTION:2099-12-31 is the last day nalo covers: this break may go on af\r\n ter it.\r\n" +
             event_tail,
         ""},
        {"the first covered day, a day off alone", With(start_1900, {"--min", "9"}), 0,
         "\u20261900-01-01 \u2013 1900-01-01  1 day or more\n", ""},
        {"the first covered day in csv", With(start_1900, {"--min", "9", "--format", "csv"}), 0,
         "first,last,days,holidays,cut_at_start,cut_at_end\r\n1900-01-01,1900-01-01,1,,1,0\r\n", ""},
        {"the first covered day in json", With(start_1900, {"--min", "9", "--format", "json"}), 0,
         "[\n  {\"first\": \"1900-01-01\", \"last\": \"1900-01-01\", \"days\": 1, \"holidays\": [], "
         "\"cut_at_start\": true, \"cut_at_end\": false}\n]\n",
         ""},
        {"the first covered day in ics", With(start_1900, {"--min", "9", "--format", "ics"}), 0,
         event_head +
             "UID:19000101-e349b0d1f8f9e5f7@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:19000102\r\nSUMMARY:1連休以上\r\n"
             "DESCRIPTION:1900-01-01 は nalo が扱う最初の日です。この連休\r\n"
             " はその前から続いているかもしれません。\r\n" +
             event_tail,
         ""},
        {"cut at both ends, both sentences", With(every_day, {"--lang", "en"}), 0,
         event_head +
             "UID:19000101-704ea073b3138497@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:73049 days off or more: 元日\\, 春分の日\\, 成人の日\\, 海\r\n の日\r\n"
             "DESCRIPTION:1900-01-01 is the first day nalo covers: this break may have be\r\n"
             " gun before it. 2099-12-31 is the last day nalo covers: this break may go o\r\n n after it.\r\n" +
             event_tail,
         ""},
        {"cut at both ends in Japanese, no blank between", every_day, 0,
         event_head +
             "UID:19000101-63b2e6785ac686b6@twnalo.invalid\r\nDTSTAMP:19700101T000000Z\r\n"
             "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:21000101\r\n"
             "SUMMARY:73049連休以上: 元日\\, 春分の日\\, 成人の日\\, 海の日\r\n"
             "DESCRIPTION:1900-01-01 は nalo が扱う最初の日です。この連休\r\n"
             " はその前から続いているかもしれません。2099-12-31 は na\r\n"
             " lo が扱う最後の日です。この連休はその後も続くかも\r\n しれません。\r\n" +
             event_tail,
         ""},
    });
}

}  // namespace
