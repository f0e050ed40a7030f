/*
 * Holds the in-memory copy of a rule file to the file itself: what ListHolidaysFromStream shows
 * for the raw bytes, it must show for HolidaySource's text too. Bytes go into HolidaySource, out
 * again through ListingText for a year, and into the same listing function as the raw bytes, while
 * Record flattens rows, messages and the final error into one string to compare. Such a comparison
 * proves that the two agree, not what they show, so the cutting of lines, the reading of files and
 * the default path are pinned by direct expectations.
 */
#include "cli/holiday_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "calendar/holiday_list.h"
#include "platform/exception.h"

namespace twnalo::cli {
namespace {

namespace fs = std::filesystem;

TEST(HolidaySource, CutsLinesAsTheListingReadsTheFile)
{
    struct Case {
        const char* what;
        std::string_view bytes;
        std::vector<std::string> lines;
    };
    // The literal "\x1A" "a\n" is in two pieces because a hex escape takes in every hex digit that
    // follows, and 'a' is one.
    const Case cases[] = {
        {"empty", "", {}},
        {"CR LF and LF alike", "a\r\nb\nc", {"a", "b", "c"}},
        {"a final LF adds no line", "a\n", {"a"}},
        {"empty lines count", "\n\na\n\n", {"", "", "a", ""}},
        {"CR alone is dropped, inside a line too", "a\rb\r\rc\r", {"abc"}},
        {"Ctrl-Z ends the text", "a\nb\x1A\nc\n", {"a", "b"}},
        {"Ctrl-Z first", "\x1A" "a\n", {}},
        {"comments and blanks are kept in place", "# c\n \n#\nA", {"# c", " ", "#", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HolidaySource(c.bytes).Lines(), c.lines);
    }
}

// Everything a listing shows: rows, messages and the error that ends it.
class Record : public HolidayListView, public MessageSink {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override { text += "[clear]\n"; }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        text += date_text + "|" + name + "\n";
    }
    // The flags go into the text, so two listings that say the same words with different flags
    // compare as different.
    void ShowMessage(const std::string& message, std::uint32_t flags) override
    {
        text += "[" + std::to_string(flags) + "] " + message + "\n";
    }

    std::string text;
};

std::string listing(std::istream& in, std::int32_t year)
{
    Record r;
    // The error is caught and appended behind the rows shown before it, so both the point at which
    // a listing stops and its message take part in the comparison.
    try {
        ListHolidaysFromStream(in, year, r, r);
    } catch (const Exception& e) {
        r.text += "[error] " + e.Message() + "\n";
    }
    return r.text;
}

// The listing of the in-memory copy shows what the listing of the bytes
// themselves shows, for every year.
void expect_same_listings(const std::string& bytes)
{
    const HolidaySource source(bytes);
    // The odd years are the ends of a signed 16-bit number, the years around 0 and the step from
    // four digits to five.
    std::vector<std::int32_t> years = {-32768, -1, 0, 1, 9999, 10000, 32767};
    for (std::int32_t y = 1890; y <= 2110; ++y) {
        years.push_back(y);
    }
    for (const std::int32_t year : years) {
        std::istringstream whole(bytes, std::ios::in | std::ios::binary);
        std::istringstream copy(source.ListingText(year), std::ios::in | std::ios::binary);
        const std::string expected = listing(whole, year);
        // ASSERT leaves this helper at the first year that differs, instead of repeating one fault
        // for more than two hundred years.
        ASSERT_EQ(listing(copy, year), expected) << "year " << year;
    }
}

TEST(HolidaySource, ListingTheCopyShowsWhatListingTheFileShows)
{
    const std::string kinds_of_line =
        "# a comment\r\n"
        "\r\n"
        "A,1,d1,1948,\r\n"
        " # a blank then a hash: a definition line\r\n"
        "B,1,d2,1990,1995\r\n"
        "fewer,1,d1\r\n"
        "C,2,d29,1900,\r\n"             // no such day in common years
        "D,3,eqx,2000,2010\r\n"
        "E,99999999999,d1,2000,2001\r\n" // bad month, within its years only
        "F,1,d1,99999999999,\r\n"
        "G,1,d1,2000,99999999999\r\n"
        "H,1,d1, x,\r\n"
        "I,1,d1,2000, \r\n"
        "J,1,W2D2,1900,\r\n"
        "K,4,w5d2,2000,2020\r\n"        // a fifth Monday some Aprils lack
        "L,1,d1,2005,2000\r\n"
        "M,1,d1\r,1950,\r\n"            // a CR inside a line
        "N,1,d1,-5,\r\n"
        "O,12,d31,9999,\r\n"
        "P,1,d1,10000,\r\n"
        "Q,1,d1,1900,,2000\r\n"
        "R,1,d1,1900,1900\r\n"
        "S,7,w3d2,2003,";
    expect_same_listings(kinds_of_line);
    // If one reading ran on past Ctrl-Z, it alone would show the rule T, and the listings would
    // differ.
    expect_same_listings(kinds_of_line + "\r\n\x1A" "T,1,d1,1900,\r\n");
    // With CR dropped, the two rules run together into the single line "A,1,d1,1900,B,1,d2,1900,".
    expect_same_listings("A,1,d1,1900,\rB,1,d2,1900,\r");
    expect_same_listings("");
}

TEST(HolidaySource, ListingTheCopyOfTheShippedFile)
{
    const char* dir = std::getenv("TWNALO_SOURCE_DIR");
    // The check must come first: building a path from a null pointer is undefined.
    ASSERT_NE(dir, nullptr) << "TWNALO_SOURCE_DIR is set by add_twnalo_test";
    const std::optional<std::string> bytes = ReadHolidayFile((fs::path(dir) / "data" / "Nalo_ja.csv").string());
    ASSERT_TRUE(bytes.has_value());
    expect_same_listings(*bytes);
}

TEST(ReadHolidayFile, WhatCannotBeOpenedAsTheListingTellsIt)
{
    const fs::path dir = fs::temp_directory_path() / ("holiday_source_test." + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream(dir / "rules.csv", std::ios::binary) << "A,1,d1,1948,\r\n\x1A rest";
    }
    // Reading gives back the bytes untouched, CR, Ctrl-Z and the rest behind it included; cutting
    // them is left to HolidaySource.
    EXPECT_EQ(ReadHolidayFile((dir / "rules.csv").string()), std::string("A,1,d1,1948,\r\n\x1A rest"));
    EXPECT_EQ(ReadHolidayFile((dir / "absent.csv").string()), std::nullopt);
    EXPECT_EQ(ReadHolidayFile(dir.string()), std::nullopt);
    fs::remove_all(dir);
}

TEST(DefaultHolidayFilePath, BesideTheExecutable)
{
    const std::string path = DefaultHolidayFilePath();
    EXPECT_TRUE(path.ends_with("/Nalo_ja.csv")) << path;
    EXPECT_TRUE(fs::path(path).is_absolute()) << path;
}

}  // namespace
}  // namespace twnalo::cli
