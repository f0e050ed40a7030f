/*
 * Checks the JSON output at two levels: JsonText, which writes one value as a single line, and
 * JsonFormat, which puts holidays into an array with one object a line. Bytes that are no UTF-8
 * come out as U+FFFD instead of making the writer fail.
 */
#include "formats/json_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(JsonText, StringsEscapeWhatJsonForbids)
{
    struct Case {
        const char* what;
        std::string_view text, json;
    };
    // Replacement goes by broken sequence, not always by byte: E5 85, a character cut short, gives
    // one U+FFFD, while the four bytes of the last row give four.
    const Case cases[] = {
        {"UTF-8 as it is", "海の日 🎌", "\"海の日 🎌\""},
        {"empty", "", "\"\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"short escapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other controls as \\u", std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"DEL and slash need nothing", "\x7f/", "\"\x7f/\""},
        // A rule file is edited by hand: its bytes may be no UTF-8 at all.
        {"a stray continuation byte", "a\x80" "b", "\"a\xEF\xBF\xBD" "b\""},
        {"a lead byte at the end", "\xE5\x85", "\"\xEF\xBF\xBD\""},
        {"code page 932 bytes", "\x8C\xB3\x93\xFA", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonText(std::string(c.text)), c.json);
    }
}

TEST(JsonText, OneLineWithASpaceAfterEachColonAndComma)
{
    struct Case {
        const char* what;
        Json value;
        std::string_view json;
    };
    // In these values a brace list whose elements are all pairs led by a string becomes an object;
    // another list, such as the one of sat and sun, becomes an array.
    const Case cases[] = {
        {"members in the order added", {{"z", 1}, {"a", true}, {"m", nullptr}}, R"({"z": 1, "a": true, "m": null})"},
        {"nested", {{"days", {"sat", "sun"}}, {"rule", {{"month", 5}, {"last_year", nullptr}}}},
         R"({"days": ["sat", "sun"], "rule": {"month": 5, "last_year": null}})"},
        {"empty array and object", {{"a", Json::array()}, {"o", Json::object()}}, R"({"a": [], "o": {}})"},
        {"the extremes of a step", {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
         "[-9223372036854775808, 9223372036854775807]"},
        {"a key escaped as a string is", {{"a\"b", "x"}}, R"({"a\"b": "x"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonText(c.value), c.json);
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

    JsonFormat empty;
    // An empty list closes on the line it opened, so Begin cannot already write the line break
    // that follows the bracket when there are rows.
    EXPECT_EQ(empty.Begin() + empty.End(), "[]\n");
}

}  // namespace
}  // namespace twnalo
