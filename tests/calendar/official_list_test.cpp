/*
 * Checks how the bytes of an official holiday list become dated names or an error. The helper
 * read() runs ReadOfficialList and turns its result into log lines, the days first and then the
 * error if there is one. The table covers both encodings, line ends, headers, date forms and each
 * kind of refusal, and compares whole logs, so line numbers and the days kept before an error are
 * checked too.
 */
#include "calendar/official_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace twnalo {
namespace {

std::string kind_text(OfficialList::Error::Kind kind)
{
    using Kind = OfficialList::Error::Kind;
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a text. "?" is reached just by a value that matches no case.
    switch (kind) {
    case Kind::kNoComma: return "no comma";
    case Kind::kNoName: return "no name";
    case Kind::kNotADate: return "not a date";
    case Kind::kNoSuchDay: return "no such day";
    case Kind::kYearOutside: return "year outside";
    }
    return "?";
}

// "<line>: <yyyy-mm-dd> <name>" a day, then "<line>: error: <kind> '<field>'".
std::vector<std::string> read(std::string_view bytes)
{
    const OfficialList list = ReadOfficialList(bytes);
    std::vector<std::string> log;
    for (const OfficialDay& day : list.days) {
        // A four-digit year gives ten characters and a NUL, which leaves room to spare.
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(day.date.year()),
                      static_cast<unsigned>(day.date.month()), static_cast<unsigned>(day.date.day()));
        log.push_back(std::to_string(day.line_number) + ": " + date + " " + day.name);
    }
    if (list.error) {
        log.push_back(std::to_string(list.error->line_number) + ": error: " + kind_text(list.error->kind) + " '" +
                      list.error->field + "'");
    }
    return log;
}

// The published header and names in code page 932.
const std::string kHeaderCp932 =
    "\x8d\x91\x96\xaf\x82\xcc\x8f\x6a\x93\xfa\x81\x45\x8b\x78\x93\xfa\x8c\x8e\x93\xfa,"
    "\x8d\x91\x96\xaf\x82\xcc\x8f\x6a\x93\xfa\x81\x45\x8b\x78\x93\xfa\x96\xbc\x8f\xcc";
const std::string kGanjitsuCp932 = "\x8c\xb3\x93\xfa";  // 元日
const std::string kKyujitsuCp932 = "\x8b\x78\x93\xfa";  // 休日

TEST(ReadOfficialList, ReadsEachFormOfTheList)
{
    struct Case {
        const char* what;
        // A std::string, since the code page 932 rows are put together from constants at run time.
        std::string bytes;
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {"code page 932 with CR LF, as published",
         kHeaderCp932 + "\r\n1955/1/1," + kGanjitsuCp932 + "\r\n2019/5/6," + kKyujitsuCp932 + "\r\n",
         {"2: 1955-01-01 元日", "3: 2019-05-06 休日"}},
        {"UTF-8 with a byte-order mark and LF",
         "\xEF\xBB\xBF国民の祝日・休日月日,国民の祝日・休日名称\n1955/1/1,元日\n",
         {"2: 1955-01-01 元日"}},
        {"UTF-8 without a header", "1955/1/1,元日\n1955/1/15,成人の日", {"1: 1955-01-01 元日",
                                                                         "2: 1955-01-15 成人の日"}},
        {"zero-padded and ISO dates", "date,name\n1955/01/01,元日\n2026-09-22,休日\n",
         {"2: 1955-01-01 元日", "3: 2026-09-22 休日"}},
        {"empty lines, a quoted name and further fields", "\n1955/1/1,\"元日\"\r\n\r\n1955/1/15,成人の日,x\n",
         {"2: 1955-01-01 元日", "4: 1955-01-15 成人の日"}},
        {"an empty text", "", {}},
        {"a header alone", kHeaderCp932 + "\r\n", {}},
        {"a row without a comma", "h,n\n1955/1/1,元日\n1955/1/15\n1955/2/11,x\n",
         {"2: 1955-01-01 元日", "3: error: no comma ''"}},
        {"a row without a name", "1955/1/1,\n", {"1: error: no name ''"}},
        {"a day that does not exist", "h,n\n2019/2/29,x\n", {"2: error: no such day '2019/2/29'"}},
        {"a year outside 1900 to 2099", "h,n\n2100/1/1,元日\n",
         {"2: error: year outside '2100/1/1'"}},
        {"a year of the 1800s", "1899/12/31,x\n", {"1: error: year outside '1899/12/31'"}},
        {"not a date after the header", "h,n\n元日,1955/1/1\n",
         {"2: error: not a date '元日'"}},
        {"a two-digit year", "55/1/1,x\n", {"1: error: not a date '55/1/1'"}},
        {"a three-digit month", "1955/001/1,x\n",
         {"1: error: not a date '1955/001/1'"}},
        {"ISO needs two digits", "1955-1-1,x\n", {"1: error: not a date '1955-1-1'"}},
        {"mixed separators", "1955/1-1,x\n", {"1: error: not a date '1955/1-1'"}},
        {"a blank in the date", "1955/1/1 ,x\n", {"1: error: not a date '1955/1/1 '"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected names are UTF-8 throughout, so the code page 932 rows pass only if the
        // reader converts them.
        EXPECT_EQ(read(c.bytes), c.read);
    }
}

}  // namespace
}  // namespace twnalo
