/*
 * Checks how the output encoding is chosen, by name or by console code page, and how OutputEncoder
 * turns text that arrives in pieces into that encoding. Pieces go through Add in order, End closes
 * the text, and both append to the caller's string and report failure by their result. Wherever
 * the pieces are cut, the bytes must equal those of the whole text converted at once.
 */
#include "platform/output_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"

namespace twnalo {
namespace {

TEST(OutputEncodingNamed, TheThreeNamesAsTheCommandLineWritesThem)
{
    EXPECT_EQ(OutputEncodingNamed("utf-8"), OutputEncoding::kUtf8);
    EXPECT_EQ(OutputEncodingNamed("utf-8-bom"), OutputEncoding::kUtf8WithBom);
    EXPECT_EQ(OutputEncodingNamed("cp932"), OutputEncoding::kCp932);
    // Near misses: the match is exact, with no folding of case and no trimming of the space after
    // the last name.
    for (const char* other : {"", "UTF-8", "utf8", "CP932", "shift_jis", "utf-8-bom "}) {
        EXPECT_EQ(OutputEncodingNamed(other), std::nullopt) << other;
    }
}

// Only 932 can hold the names; every other code page would turn a listing
// into an error, so it gets UTF-8.
TEST(OutputEncodingForConsoleCodePage, Cp932UnderCodePage932AndUtf8UnderEveryOther)
{
    EXPECT_EQ(OutputEncodingForConsoleCodePage(932), OutputEncoding::kCp932);
    for (const unsigned other : {0U, 65001U, 437U, 850U, 1252U, 936U, 20932U}) {
        EXPECT_EQ(OutputEncodingForConsoleCodePage(other), OutputEncoding::kUtf8) << other;
    }
}

// The text given to an encoder cut at every place, each way.
std::string encoded(OutputEncoding encoding, std::string_view text, std::size_t cut)
{
    OutputEncoder encoder(encoding);
    std::string out;
    EXPECT_TRUE(encoder.Add(text.substr(0, cut), out));
    // An empty piece in the middle must change nothing, even when the cut before it fell inside a
    // character.
    EXPECT_TRUE(encoder.Add("", out));
    EXPECT_TRUE(encoder.Add(text.substr(cut), out));
    EXPECT_TRUE(encoder.End(out));
    return out;
}

// Holds both kinds of line end, a last line without one, and ①, which code page 932 has but plain
// Shift_JIS lacks.
const std::string kListing = "2026/05/06(水)\t振替休日\n2026/07/20(月)\t海の日\r\nno line end, ①";

TEST(OutputEncoder, GivesTheWholeTextsEncodingWhereverThePiecesAreCut)
{
    const std::string cp932 = *Cp932FromUtf8(kListing);
    const std::string bom = std::string(kUtf8ByteOrderMark) + kListing;
    // The cuts count bytes, so two of them fall inside 水 with its three bytes. The <= adds the cut
    // behind the last byte, where the second piece is empty.
    for (std::size_t cut = 0; cut <= kListing.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(encoded(OutputEncoding::kUtf8, kListing, cut), kListing);
        EXPECT_EQ(encoded(OutputEncoding::kUtf8WithBom, kListing, cut), bom);
        EXPECT_EQ(encoded(OutputEncoding::kCp932, kListing, cut), cp932);
    }
}

TEST(OutputEncoder, WritesNoByteOrderMarkForNoOutputAndOneForMany)
{
    OutputEncoder empty(OutputEncoding::kUtf8WithBom);
    std::string out;
    EXPECT_TRUE(empty.Add("", out));
    EXPECT_TRUE(empty.End(out));
    EXPECT_EQ(out, "");

    OutputEncoder years(OutputEncoding::kUtf8WithBom);
    for (int year = 1900; year <= 2099; ++year) {
        EXPECT_TRUE(years.Add("date,name\r\n", out));
    }
    EXPECT_TRUE(years.End(out));
    EXPECT_EQ(out.find(kUtf8ByteOrderMark), 0U);
    // First and last occurrence both at 0 mean that the mark stands there once, although Add was
    // called 200 times.
    EXPECT_EQ(out.rfind(kUtf8ByteOrderMark), 0U);
}

// A character the code page lacks stops the output at the start of its
// line: the rows before it stand whole, no row is cut and no '?' stands in.
TEST(OutputEncoder, StopsAtTheLineWithACharacterThatCodePage932Lacks)
{
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::string out;
        // In UTF-8, without the "\n" but with a "\r" before it. A row that came in three pieces is
        // given back joined.
        std::string failed_line;
    };
    const Case cases[] = {
        {"in a later piece", {"元日\n", "会社😀の日\n", "海の日\n"}, *Cp932FromUtf8("元日\n"), "会社😀の日"},
        {"in one piece with rows on both sides", {"元日\n会社😀の日\n海の日\n"}, *Cp932FromUtf8("元日\n"),
         "会社😀の日"},
        {"a row cut across pieces", {"元日\n会社", "😀", "の日\r\n海の日\n"}, *Cp932FromUtf8("元日\n"),
         "会社😀の日\r"},
        {"the last line, without end", {"元日\n", "Zoë 😀"}, *Cp932FromUtf8("元日\n"), "Zoë 😀"},
        {"no well-formed UTF-8", {"a\n\xff\n"}, "a\n", "\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputEncoder encoder(OutputEncoding::kCp932);
        std::string out;
        bool ok = true;
        for (const std::string& piece : c.pieces) {
            // Add stands left of && so that it still runs after a failure: the later pieces must
            // be handed over, and must add nothing to the output.
            ok = encoder.Add(piece, out) && ok;
        }
        ok = encoder.End(out) && ok;
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(encoder.FailedLine(), c.failed_line);
        // The failure lasts: even a line that code page 932 can hold is refused afterwards.
        EXPECT_FALSE(encoder.Add("海の日\n", out));
        EXPECT_EQ(out, c.out);
    }
    // UTF-8 holds every character.
    EXPECT_EQ(encoded(OutputEncoding::kUtf8, "会社😀の日\n", 3), "会社😀の日\n");
}

}  // namespace
}  // namespace twnalo
