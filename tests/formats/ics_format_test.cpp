/*
 * Checks the iCalendar output from the inside out: text escaping, the folding of long lines at 75
 * octets, the UID of a holiday, and then whole events. Two wrappers turn the appending functions
 * into ones that return a string, so that whole values can be compared. The folding test undoes
 * the folds and compares the result with its input. The event tests build their expected UIDs with
 * IcsUid itself, whose shape has a test of its own.
 */
#include "formats/ics_format.h"
#include "formats/ics_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;

std::string IcsText(std::string_view text)
{
    std::string s;
    AppendIcsText(s, text);
    return s;
}

std::string FoldIcsLine(std::string_view line)
{
    std::string folded;
    AppendFoldedIcsLine(folded, line);
    return folded;
}

TEST(IcsText, EscapesTextValues)
{
    struct Case {
        const char* what;
        std::string_view text, value;
    };
    // The row of controls gives its length, 6, because its text ends in a NUL that a view made
    // from a plain literal would drop. Its expected literal is split before b, which would
    // otherwise be read as one more hex digit of the escape.
    const Case cases[] = {
        {"UTF-8 as it is", "海の日", "海の日"},
        {"backslash, semicolon, comma", "a\\b;c,d", "a\\\\b\\;c\\,d"},
        {"LF", "a\nb", "a\\nb"},
        {"colon and quote need nothing", "a:\"b\"", "a:\"b\""},
        {"TAB stays", "a\tb", "a\tb"},
        {"other controls become U+FFFD", std::string_view("a\x01\rb\x7f\0", 6),
         "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IcsText(c.text), c.value);
    }
}

// The physical lines of folded text, each without its CR LF; fails when a
// line ends otherwise.
std::vector<std::string> physical_lines(const std::string& folded)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no CR LF at the end";
            // ADD_FAILURE records the failure but does not return, so this break keeps npos out of
            // the arithmetic below.
            break;
        }
        lines.push_back(folded.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool is_utf8_start(char c)
{
    // Continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them alone: of 日, E6
    // 97 A5, only E6 counts as a start.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

TEST(FoldIcsLine, At75OctetsWithoutSplittingACharacter)
{
    // Every length up to a few lines, of characters of every UTF-8 length,
    // so that a fold meets each position within a character.
    const std::string_view pieces[] = {"a", "é", "日", "🎌"};
    for (const std::string_view piece : pieces) {
        // After the 8 octets of SUMMARY: and the lead, the first line has room for 67, 66 or 65
        // more. A four-byte piece so meets the limit with 3, 2 or 1 octets left over, a three-byte
        // one with 1, 0 or 2.
        for (const std::string_view lead : {"", "x", "xy"}) {
            std::string line = "SUMMARY:" + std::string(lead);
            while (line.size() < 300) {
                SCOPED_TRACE(line.size());
                const std::string folded = FoldIcsLine(line);
                const std::vector<std::string> lines = physical_lines(folded);
                ASSERT_FALSE(lines.empty());
                std::string unfolded = lines[0];
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    EXPECT_LE(lines[i].size(), 75u);
                    if (i > 0) {
                        ASSERT_EQ(lines[i].front(), ' ');
                        // Makes index 1 below valid, and rules out a continuation line that is
                        // nothing but its space.
                        ASSERT_GT(lines[i].size(), 1u);
                        EXPECT_TRUE(is_utf8_start(lines[i][1])) << "a character split";
                        unfolded += lines[i].substr(1);
                    }
                    // Folding only where it must: a line left short is the last.
                    if (i + 1 < lines.size()) {
                        // With a three-byte piece a line of 73 octets may be folded, as 73 + 3 is
                        // 76, but one of 72 may not: the piece would still have fitted.
                        EXPECT_GT(lines[i].size() + piece.size(), 75u);
                    }
                }
                EXPECT_EQ(unfolded, line);
                line += piece;
            }
        }
    }
}

TEST(FoldIcsLine, ExactBoundaries)
{
    const std::string a75(75, 'a');
    EXPECT_EQ(FoldIcsLine(a75), a75 + "\r\n");
    EXPECT_EQ(FoldIcsLine(a75 + "b"), a75 + "\r\n b\r\n");
    // The leading space counts towards the 75, so a continuation line holds 74 octets of content
    // and the c needs a third line.
    EXPECT_EQ(FoldIcsLine(a75 + std::string(74, 'b') + "c"), a75 + "\r\n " + std::string(74, 'b') + "\r\n c\r\n");
    EXPECT_EQ(FoldIcsLine(""), "\r\n");
    // A three-byte character at octets 74 to 76 moves whole to the next line.
    const std::string a73(73, 'a');
    EXPECT_EQ(FoldIcsLine(a73 + "日x"), a73 + "\r\n 日x\r\n");
}

TEST(IcsUid, StableAndDistinct)
{
    const std::string uid = IcsUid(2003y / July / 21, "海の日", 1);
    EXPECT_EQ(uid, IcsUid(2003y / July / 21, "海の日", 1));
    EXPECT_TRUE(uid.starts_with("20030721-")) << uid;
    EXPECT_TRUE(uid.ends_with("@twnalo.invalid")) << uid;
    EXPECT_EQ(uid.size(), std::string("20030721-0123456789abcdef@twnalo.invalid").size()) << uid;
    EXPECT_NE(uid, IcsUid(2004y / July / 21, "海の日", 1));
    EXPECT_NE(uid, IcsUid(2003y / July / 21, "山の日", 1));
    const std::string second = IcsUid(2003y / July / 21, "海の日", 2);
    // The first occurrence carries no number; the second puts -2 before the @ and leaves the rest
    // of the UID as it was.
    EXPECT_EQ(second, uid.substr(0, uid.find('@')) + "-2@twnalo.invalid");
}

TEST(IcsFormat, OneAllDayEventARow)
{
    IcsFormat ics;
    std::string out = ics.Begin();
    out += ics.Row({2003y / July / 21, "海の日; a, b"});
    out += ics.End();
    const std::string uid = IcsUid(2003y / July / 21, "海の日; a, b", 1);
    // DTEND names the day after, since the end of an event is exclusive. The name is escaped in
    // SUMMARY but goes to IcsUid as it is. DTSTAMP is a constant, so it does not tie the output to
    // the time of the run.
    EXPECT_EQ(out,
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Tarnwick//Holiday Ver.1.0//JA\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:" + uid + "\r\n"
              "DTSTAMP:19700101T000000Z\r\n"
              "DTSTART;VALUE=DATE:20030721\r\n"
              "DTEND;VALUE=DATE:20030722\r\n"
              "SUMMARY:海の日\\; a\\, b\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
}

TEST(IcsFormat, EndsAndUids)
{
    struct Case {
        const char* what;
        year_month_day date;
        const char* end;
    };
    const Case cases[] = {
        {"end of a month", 2003y / January / 31, "DTEND;VALUE=DATE:20030201\r\n"},
        {"end of a year", 2003y / December / 31, "DTEND;VALUE=DATE:20040101\r\n"},
        {"a leap day", 2004y / February / 28, "DTEND;VALUE=DATE:20040229\r\n"},
        {"no DATE after 9999-12-31: the length instead", 9999y / December / 31, "DURATION:P1D\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IcsFormat ics;
        EXPECT_NE(ics.Row({c.date, "A"}).find(c.end), std::string::npos);
    }

    // The same holiday twice on one day: two events, two UIDs.
    IcsFormat ics;
    const std::string first = ics.Row({2003y / July / 21, "海の日"});
    const std::string again = ics.Row({2003y / July / 21, "海の日"});
    // Another name on the same day starts at 1 again: repeats are counted by date and name
    // together, not by date alone.
    const std::string other = ics.Row({2003y / July / 21, "山の日"});
    EXPECT_NE(first.find("UID:" + IcsUid(2003y / July / 21, "海の日", 1) + "\r\n"), std::string::npos);
    EXPECT_NE(again.find("UID:" + IcsUid(2003y / July / 21, "海の日", 2) + "\r\n"), std::string::npos);
    EXPECT_NE(other.find("UID:" + IcsUid(2003y / July / 21, "山の日", 1) + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace twnalo
