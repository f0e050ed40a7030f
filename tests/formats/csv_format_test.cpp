/*
 * Checks the CSV output at two levels: how one field is quoted, and how the header, the records
 * and their CR LF line ends join when Begin, Row and End are concatenated in that order.
 */
#include "formats/csv_format.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(CsvField, QuotedOnlyWhenItMustBe)
{
    struct Case {
        const char* what;
        std::string_view text, field;
    };
    const Case cases[] = {
        {"plain", "海の日", "海の日"},
        {"empty", "", ""},
        {"spaces stay, unquoted", " a b ", " a b "},
        {"a comma", "a,b", "\"a,b\""},
        {"quotes doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a lone quote", "\"", "\"\"\"\""},
        {"CR", "a\rb", "\"a\rb\""},
        {"LF", "a\nb", "\"a\nb\""},
        {"a semicolon and a tab need nothing", "a;b\tc", "a;b\tc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CsvField(c.text), c.field);
    }
}

TEST(CsvFormat, HeaderAndRecordsWithCrLf)
{
    CsvFormat csv;
    std::string out = csv.Begin();
    out += csv.Row({2003y / July / 21, "海の日"});
    // The rows stay in the order given, not sorted by date. The name's comma forces the quotes,
    // and its own quotes are then doubled.
    out += csv.Row({2003y / January / 1, "a, \"b\""});
    out += csv.End();
    EXPECT_EQ(out, "date,name\r\n2003-07-21,海の日\r\n2003-01-01,\"a, \"\"b\"\"\"\r\n");

    CsvFormat empty;
    EXPECT_EQ(empty.Begin() + empty.End(), "date,name\r\n");
}

}  // namespace
}  // namespace twnalo
