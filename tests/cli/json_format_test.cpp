/*
 * Compares JSON output with exact strings: first the escaping of single strings by JsonString,
 * then a whole document put together from Begin, a Row for each holiday and End on one JsonFormat.
 */
#include "cli/json_format.h"

#include <gtest/gtest.h>

namespace twnalo::cli {
namespace {

using namespace std::chrono;

TEST(JsonString, EscapesWhatJsonForbids)
{
    struct Case {
        const char* what;
        std::string_view text, json;
    };
    // The control characters come with their length, 3, since the last of them is a NUL, at which
    // a bare literal would end.
    const Case cases[] = {
        {"UTF-8 as it is", "海の日 🎌", "\"海の日 🎌\""},
        {"empty", "", "\"\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"short escapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other controls as \\u", std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"DEL and slash need nothing", "\x7f/", "\"\x7f/\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonString(c.text), c.json);
    }
}

TEST(JsonFormat, OneArrayWithAnObjectALine)
{
    JsonFormat json;
    std::string out = json.Begin();
    out += json.Row({2003y / January / 1, "元日"});
    out += json.Row({2003y / July / 21, "海の\"日\""});
    out += json.End();
    EXPECT_EQ(out,
              "[\n"
              "  {\"date\": \"2003-01-01\", \"name\": \"元日\"},\n"
              "  {\"date\": \"2003-07-21\", \"name\": \"海の\\\"日\\\"\"}\n"
              "]\n");

    // Without a row the brackets stand on one line, so the line break after "[" in the text above
    // cannot come from Begin.
    JsonFormat empty;
    EXPECT_EQ(empty.Begin() + empty.End(), "[]\n");
}

}  // namespace
}  // namespace twnalo::cli
