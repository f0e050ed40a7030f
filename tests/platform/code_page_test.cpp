#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace twnalo {
namespace {

// U+FFFD, the replacement character, in UTF-8: three bytes for each piece of input that could not
// be converted.
const std::string kFffd = "\xEF\xBF\xBD";

struct Utf8Case {
    const char* what;
    std::string bytes;
    bool valid;
};
// The limits are tested from both sides: F4 8F BF BF is U+10FFFF and passes, F4 90 80 80 would be
// U+110000 and fails. ED A0 80 would be U+D800, a surrogate. Some literals are split because a hex
// escape swallows following hex digits: "\xA5a" would be one escape, not a byte and a letter.
const Utf8Case kUtf8Cases[] = {
        {"empty", "", true},
        {"ASCII", "Holiday, 1, d1", true},
        {"Japanese", "振替休日", true},
        {"four-byte character", "\xF0\x9F\x8E\x8C", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"code page 932 text", "\x8f\x6a\x93\xfa", false},
        {"lone continuation byte", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte form", "\xE0\x80\xAF", false},
        {"overlong four-byte form", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"byte F5", "\xF5\x80\x80\x80", false},
        {"cut off at the end", "\xE7\xA5", false},
        {"cut off before ASCII", "\xE7\xA5" "a", false},
        {"code page 932 after a whole character", "\xE6\x8C\xAF" "\x90\x55\x91\xd6" "abc", false},
        {"a cut-off sequence completed wrongly", "ab\xE7\xA5\xE7\xA5\x9D", false},
        {"five characters of every length", "a\xC3\xA9\xE6\x8C\xAF\xF0\x9F\x8E\x8C\xF4\x8F\xBF\xBF", true},
};

TEST(IsAscii, EveryByteBelow0x80AndTheDigitsAmongThem)
{
    EXPECT_TRUE(IsAscii(""));
    // The explicit length brings the final NUL byte into the view; a plain literal would end
    // before it.
    EXPECT_TRUE(IsAscii(std::string_view("Day 1\x7f\0", 7)));
    EXPECT_FALSE(IsAscii("Day\x80"));
    EXPECT_FALSE(IsAscii("\x8c\xb3"));  // code page 932's lead byte
    for (int b = 0; b < 256; ++b) {
        // Bytes from 0x80 may be negative as char, so this also shows that they do not slip in
        // below '0'.
        EXPECT_EQ(IsAsciiDigit(static_cast<char>(b)), b >= '0' && b <= '9') << b;
    }
}

TEST(IsValidUtf8, AcceptsOnlyWellFormedSequences)
{
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

// However a pipe cuts the bytes, the answer is the one for the whole.
TEST(Utf8Check, AnswersForTheWholeWhereverThePiecesAreCut)
{
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.what);
        // The largest sizes hand over the whole text in one piece. For the empty text no piece is
        // added at all, so a fresh Utf8Check must already answer valid.
        for (std::size_t size = 1; size <= c.bytes.size() + 1; ++size) {
            Utf8Check check;
            for (std::size_t at = 0; at < c.bytes.size(); at += size) {
                check.Add(std::string_view(c.bytes).substr(at, size));
            }
            EXPECT_EQ(check.Valid(), c.valid) << "pieces of " << size;
        }
        // Cuts at 0 and at the end give an empty piece on one side. The empty piece in the middle
        // must not end a character still waiting for its remaining bytes: E7 A5, nothing, then the
        // rest.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            Utf8Check check;
            check.Add(std::string_view(c.bytes).substr(0, cut));
            check.Add("");
            check.Add(std::string_view(c.bytes).substr(cut));
            EXPECT_EQ(check.Valid(), c.valid) << "cut at " << cut;
        }
    }
    // An invalid piece early stays invalid through many more pieces.
    Utf8Check check;
    check.Add("\x90\x55\x91");
    // 0x90 is a continuation byte with no lead byte before it, so the answer is settled before the
    // end of the text is known.
    EXPECT_FALSE(check.MayBeValid());
    for (int i = 0; i < 1000; ++i) {
        check.Add("\xE6\x8C\xAF" "abc");
    }
    EXPECT_FALSE(check.Valid());
}

// Where a text stops being one encoding, the same however a pipe cuts it:
// each check at every piece size, ASCII long enough to be read in blocks
// of eight and 32 bytes around the byte that fails.
TEST(EncodingChecks, NameTheFirstByteThatFailsWhereverThePiecesAreCut)
{
    const std::string a40(40, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::uint64_t> utf8, cp932;  // FailsAt
    };
    const Case cases[] = {
        {"ASCII", a40 + "," + a40, std::nullopt, std::nullopt},
        {"Shift JIS: 振替, half-width katakana", a40 + "\x90\x55\x91\xd6\xb1" + a40, 40, std::nullopt},
        {"UTF-8: ノー, whose second half is no pair of code page 932", a40 + "ノー" + a40, std::nullopt, 44},
        // E6 8C, AF, E6 9B, BF: two kanji and two half-width katakana of
        // code page 932, so that a text valid as both is taken as UTF-8.
        {"UTF-8: 振替, bytes that code page 932 reads too", a40 + "振替" + a40, std::nullopt, std::nullopt},
        {"a stray Latin-1 byte after UTF-8", "振" + a40 + "caf\xe9\n", 46, 46},
        {"a Latin-1 byte: a lead with no trail", a40 + "\xe9\n", 40, 40},
        {"bytes that begin nothing in code page 932", a40 + "\x80\xa0\xfd", 40, 40},
        {"a pair code page 932 leaves unassigned", a40 + "\x85\x40", 40, 40},
        {"a UTF-8 line in Shift JIS: ノー", "\x83\x6D" + a40 + "\xE3\x83\x8E\xE3\x83\xBC", 0, 46},
        {"cut off at the end", a40 + "\xE7\xA5", 40, std::nullopt},
        {"a lead byte cut off at the end", a40 + "\x83", 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t size = 1; size <= c.bytes.size() + 1; ++size) {
            Utf8Check utf8;
            Cp932Check cp932;
            for (std::size_t at = 0; at < c.bytes.size(); at += size) {
                utf8.Add(std::string_view(c.bytes).substr(at, size));
                cp932.Add(std::string_view(c.bytes).substr(at, size));
            }
            EXPECT_EQ(utf8.FailsAt(), c.utf8) << "pieces of " << size;
            EXPECT_EQ(utf8.Valid(), !c.utf8) << "pieces of " << size;
            EXPECT_EQ(cp932.FailsAt(), c.cp932) << "pieces of " << size;
            EXPECT_EQ(cp932.Valid(), !c.cp932) << "pieces of " << size;
        }
    }
}

TEST(Utf8SequenceLength, TheFirstCharacterOnly)
{
    // A length of 0 means that no whole character stands at the start, be the text empty, invalid
    // or cut off. Bytes after the first character do not matter: "振替" is six bytes long and gives
    // 3.
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t length;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "ab", 1},
        {"a control character is a character", "\x1b[", 1},
        {"a C1 control", "\xC2\x9B" "2J", 2},
        {"Japanese", "振替", 3},
        {"four-byte character", "\xF0\x9F\x8E\x8C", 4},
        {"lone C1 byte", "\x9B" "2J", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"cut off at the end", "\xE7\xA5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8SequenceLength(c.bytes), c.length);
    }
}

TEST(ValidUtf8Prefix, EndsAtTheFirstByteThatBeginsNoWholeSequence)
{
    // Long enough to be read eight ASCII bytes at a time, with the bad byte
    // or the cut-off sequence on each side of an eight-byte boundary.
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t prefix;
    };
    // The prefix is counted in bytes: "20260506" and four characters of three bytes make 8 + 12 =
    // 20. In the boundary case the character takes bytes 7 to 9, so reading it must start in one
    // group of eight and end in the next.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII, 17 bytes", "2026-05-06,1,2345", 17},
        {"Japanese after 8 ASCII bytes", "20260506振替休日", 20},
        {"a character across an eight-byte boundary", "2026050" "\xE6\x8C\xAF" "1234567", 17},
        {"code page 932 after 9 ASCII bytes", "202605061" "\x90\x55\x91\xd6", 9},
        {"a lone continuation byte at 8", "20260506" "\x80" "1234567", 8},
        {"cut off at the end after 16 ASCII bytes", "2026-05-06,1,234" "\xE7\xA5", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValidUtf8Prefix(c.bytes), c.prefix);
        // A text is valid exactly when its valid prefix is the whole of it, which ties the two
        // functions together.
        EXPECT_EQ(IsValidUtf8(c.bytes), c.prefix == c.bytes.size());
    }
}

TEST(Cp932ToUtf8, ConvertsCodePage932AndReplacesTheRest)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    // A byte pair can look like something else: CE BC is valid UTF-8 for one Greek letter but must
    // be read as two half-width katakana. For the unassigned pair 85 40 only the lead byte is
    // replaced, and 40 is then read as "@".
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "Foundation Day", "Foundation Day"},
        {"code page 932", "\x8a\x43\x82\xcc\x93\xfa", "海の日"},
        {"code page 932 with 0x5C as second byte", "\x95\x5c", "表"},
        {"half-width katakana", "\xb1\xb2", "ｱｲ"},
        {"half-width katakana that would be valid UTF-8", "\xce\xbc", "ﾎｼ"},
        {"NEC special character", "\x87\x40", "①"},
        {"unassigned byte amid text", "\x8f\x6a\xff\x93\xfa", "祝" + kFffd + "日"},
        {"unassigned pair: the trail byte is read again", "\x85\x40", kFffd + "@"},
        {"lead byte cut off at the end", "\x8f\x6a\x93", "祝" + kFffd},
    };
    // One converter for all, kept for the thread: nothing of one name, such
    // as a lead byte cut off at its end, may reach the next. Twice round, so
    // that every case follows every kind of ending.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(Cp932ToUtf8(c.bytes), c.shown);
            EXPECT_EQ(ConvertToUtf8(c.bytes, "CP932"), c.shown);
        }
    }
}

// The system's converter is the reference: every byte alone, and every pair
// of bytes, reads as it reads them (each after the last, so that nothing of
// one text reaches the next).
TEST(Cp932ToUtf8, EveryByteAndEveryPairAsTheSystemConvertsThem)
{
    // That makes 256 single bytes and 65536 pairs. ASSERT stops at the first difference, so a
    // broken table does not print thousands of failures.
    for (int first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_EQ(Cp932ToUtf8(single), ConvertToUtf8(single, "CP932")) << "byte " << first;
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(Cp932ToUtf8(pair), ConvertToUtf8(pair, "CP932")) << "bytes " << first << ", " << second;
        }
    }
}

TEST(ConvertToUtf8, OutputLongerThanOneBufferIsWhole)
{
    std::string cp932, utf8;
    // 1000 bytes go in and 1500 come out, so the result must be gathered over more than one round.
    for (int i = 0; i < 500; ++i) {
        cp932 += "\x8f\x6a";  // each 2 bytes become 3
        utf8 += "祝";
    }
    EXPECT_EQ(ConvertToUtf8(cp932, "CP932"), utf8);
}

TEST(ConvertToUtf8, OtherCharacterSets)
{
    EXPECT_EQ(ConvertToUtf8("\xb7\xee", "EUC-JP"), "月");
    // A character set the system does not know keeps ASCII and replaces the rest.
    EXPECT_EQ(ConvertToUtf8("Mo\xb7\xee", "NO-SUCH-CHARSET"), "Mo" + kFffd + kFffd);
}

TEST(Cp932FromUtf8, TheOtherWayRoundAndNothingForWhatCodePage932HasNot)
{
    struct Case {
        const char* what;
        std::string utf8;
        // Nothing and an empty string are different answers: empty text converts to an empty
        // string, while one character without a counterpart refuses the whole text, "Zo" included.
        std::optional<std::string> cp932;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "Foundation Day,2,d11", "Foundation Day,2,d11"},
        {"code page 932", "海の日", "\x8a\x43\x82\xcc\x93\xfa"},
        {"0x5C as second byte", "表", "\x95\x5c"},
        {"half-width katakana", "ｱｲ", "\xb1\xb2"},
        {"NEC special character", "①", "\x87\x40"},
        {"a letter code page 932 has not", "Zoë", std::nullopt},
        {"a character beyond the BMP", "😀", std::nullopt},
        {"not UTF-8", "\x8f\x6a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cp932FromUtf8(c.utf8), c.cp932);
        if (c.cp932) {
            // What converts must come back unchanged, so a character may not be swapped for a
            // merely similar one.
            EXPECT_EQ(Cp932ToUtf8(*c.cp932), c.utf8) << "and back";
        }
    }
}

}  // namespace
}  // namespace twnalo
