/*
 * Pins down the settings text functions on strings in memory, with no file involved: parsing a
 * number, looking up a value by section and key, and producing a new text with one value set. The
 * readers and writers must share one grammar, so the tables check them separately and the later
 * tests feed written text back into the readers. A writer leaves its input alone and returns the
 * new text, or nullopt when it refuses, so a run of writes has to carry the result on by hand.
 * Byte escapes such as \x83\x41 are double-byte characters whose second byte may look like an
 * ASCII letter, a backslash or a bracket.
 */
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace twnalo {
namespace {

TEST(ParseIniInteger, NumberForms)
{
    struct Case {
        const char* what;
        const char* text;
        // nullopt means the text is no number, which keeps it apart from a valid 0 such as "-0".
        std::optional<int> expected;
    };
    // The limit is on the value, not on the number of digits: a long run of zeros before 42 still
    // parses. Hex is held to the same upper limit as decimal, so $7FFFFFFF passes, while $FFFFFFFF
    // is 4294967295 and is refused instead of wrapping to -1. A sign goes with plain decimal
    // digits only.
    const Case cases[] = {
        {"decimal", "300", 300},
        {"blanks around", " \t300 \t", 300},
        {"negative", "-8", -8},
        {"plus sign", "+5", 5},
        {"minus zero", "-0", 0},
        {"leading zeros", "000000000000000000000042", 42},
        {"largest", "2147483647", INT_MAX},
        {"smallest", "-2147483648", INT_MIN},
        {"one past the largest", "2147483648", std::nullopt},
        {"one below the smallest", "-2147483649", std::nullopt},
        {"far too many digits", "99999999999999999999999999999", std::nullopt},
        {"0x", "0x200", 512},
        {"0X", "0X200", 512},
        {"dollar", "$200", 512},
        {"x", "x200", 512},
        {"X", "X200", 512},
        {"hex digits in either case", "0xaBcD", 0xABCD},
        {"largest hex", "$7FFFFFFF", INT_MAX},
        {"hex one past the largest", "0x80000000", std::nullopt},
        {"$FFFFFFFF is a value, not a bit pattern", "$FFFFFFFF", std::nullopt},
        {"minus before a hex prefix", "-0x10", std::nullopt},
        {"minus before dollar", "-$10", std::nullopt},
        {"minus after a hex prefix", "0x-10", std::nullopt},
        {"plus after a hex prefix", "$+10", std::nullopt},
        {"plus then minus", "+-5", std::nullopt},
        {"two minus signs", "--5", std::nullopt},
        {"sign apart from digits", "- 5", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"plus alone", "+", std::nullopt},
        {"prefix alone", "0x", std::nullopt},
        {"dollar alone", "$", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"number then letters", "12abc", std::nullopt},
        {"number, blank, number", "1 2", std::nullopt},
        {"bad hex digit", "0x1G", std::nullopt},
        {"fraction", "1.5", std::nullopt},
        {"exponent", "1e3", std::nullopt},
        {"quotes are the reader's, not the number's", "\"5\"", std::nullopt},
    };
    // EXPECT lets the remaining rows run after a failure, and the trace names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseIniInteger(c.text), c.expected);
    }
}

TEST(ReadIniInteger, ReadingRules)
{
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        // -1 is the default handed to the reader, so no row may store -1 as its value: it could
        // not be told from an absent one.
        int expected;  // -1: absent
    };
    // Lookup stops at the first matching section and the first matching key in it, even when that
    // leads nowhere: "Left=x" above "Left=5" gives the default, not 5. Case folding covers ASCII
    // letters standing alone. 0x61 after 0x83 is part of a character, so \x83\x61 and \x83\x41
    // stay different names although the bytes are "a" and "A"; \xC1 and \xA1 differ by 0x20, as
    // ASCII cases do, and stay different too. Likewise the 0x5D in \x83\x5D is "]" by value but
    // does not end the header.
    const Case cases[] = {
        {"CR LF lines", "[Window]\r\nLeft=5\r\n", "Window", "Left", 5},
        {"LF lines", "[Window]\nLeft=5\n", "Window", "Left", 5},
        {"CR-only lines", "[Window]\rLeft=5\r", "Window", "Left", 5},
        {"mixed line ends", "[Other]\r\nLeft=1\n[Window]\rTop=2\r\nLeft=5\n", "Window", "Left", 5},
        {"no final newline", "[Window]\r\nLeft=5", "Window", "Left", 5},
        {"blanks around line, names and value", " \t[ Window ] \t\r\n \tLeft \t= \t5 \t\r\n", "Window", "Left", 5},
        {"section name runs to the last ]", "[Win]dow]\r\nLeft=5\r\n", "Win]dow", "Left", 5},
        {"text after the last ] is no name", "[Window] ; note\r\nLeft=5\r\n", "Window", "Left", 5},
        {"a header without ] still starts a section", "[Window\r\nLeft=5\r\n", "Window", "Left", 5},
        {"a header without ] ends the section before",
         "[Window]\r\n[Other\r\nLeft=5\r\n", "Window", "Left", -1},
        {"section and key in other cases", "[WINDOW]\r\nleft=5\r\n", "Window", "Left", 5},
        {"split at the first =", "[Window]\r\nLeft=5=6\r\n", "Window", "Left", -1},
        {"comment line", "[Window]\r\n;Left=5\r\nLeft=6\r\n", "Window", "Left", 6},
        {"comment line after blanks", "[Window]\r\n  ;Left=5\r\nLeft=6\r\n", "Window", "Left", 6},
        {"no inline comment", "[Window]\r\nLeft=5 ; five\r\n", "Window", "Left", -1},
        {"double quotes", "[Window]\r\nLeft=\"5\"\r\n", "Window", "Left", 5},
        {"single quotes", "[Window]\r\nLeft='5'\r\n", "Window", "Left", 5},
        {"blanks inside quotes", "[Window]\r\nLeft=\" 5 \"\r\n", "Window", "Left", 5},
        {"quotes that do not match", "[Window]\r\nLeft=\"5'\r\n", "Window", "Left", -1},
        {"one quote", "[Window]\r\nLeft=\"5\r\n", "Window", "Left", -1},
        {"only one pair of quotes goes", "[Window]\r\nLeft=\"\"5\"\"\r\n", "Window", "Left", -1},
        {"empty value", "[Window]\r\nLeft=\r\n", "Window", "Left", -1},
        {"line without = is no key", "[Window]\r\nLeft\r\nLeft=5\r\n", "Window", "Left", 5},
        {"only the first section of a name", "[Window]\r\nTop=1\r\n[window]\r\nLeft=5\r\n", "Window", "Left", -1},
        {"only the first key of a name", "[Window]\r\nLeft=5\r\nLEFT=6\r\n", "Window", "Left", 5},
        {"a bad first key hides a good second", "[Window]\r\nLeft=x\r\nLeft=5\r\n", "Window", "Left", -1},
        {"key of another section", "[Other]\r\nLeft=5\r\n[Window]\r\nTop=1\r\n", "Window", "Left", -1},
        {"key before any section", "Left=5\r\n[Window]\r\n", "Window", "Left", -1},
        {"empty text", "", "Window", "Left", -1},
        {"empty key name is never found", "[Window]\r\n=5\r\n", "Window", "", -1},
        {"double-byte name, same bytes", "[\x83\x41]\r\nLeft=5\r\n", "\x83\x41", "Left", 5},
        {"second byte of a double-byte character is not folded", "[\x83\x61]\r\nLeft=5\r\n", "\x83\x41", "Left", -1},
        {"ASCII after a double-byte character is folded", "[\x83\x41x]\r\nLeft=5\r\n", "\x83\x41X", "Left", 5},
        {"bytes from 0x80 compare exactly", "[\xC1]\r\nLeft=5\r\n", "\xA1", "Left", -1},
        {"] as a second byte closes nothing", "[\x83\x5D\r\nLeft=5\r\n", "\x83\x5D", "Left", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadIniInteger(c.text, c.section, c.key, -1), c.expected);
    }
}

TEST(WithIniInteger, WriteCases)
{
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        int value;
        std::string after;
    };
    // A replacement touches the value alone, so the key's spelling, the blanks and the line end
    // stay. An added line ends in CR LF whatever the file uses, and a last line without an end is
    // given CR LF first, or the new line would run into it. A new key goes below the last key line
    // of its section, or straight below the header if there is none, so blank lines and comments
    // ahead of the next section stay with that section.
    const Case cases[] = {
        {"empty text", "", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"replace in place keeping spelling and blanks", "[window]\n  lEFT = 300 \n", "Window", "Left", 5,
         "[window]\n  lEFT = 5 \n"},
        {"replace a quoted value", "[Window]\r\nLeft='300'\r\n", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"replace an empty value", "[Window]\r\nLeft=\r\n", "Window", "Left", 5, "[Window]\r\nLeft=5\r\n"},
        {"negative", "", "Window", "Left", -8, "[Window]\r\nLeft=-8\r\n"},
        {"smallest", "", "Window", "Left", INT_MIN, "[Window]\r\nLeft=-2147483648\r\n"},
        {"same value changes nothing", "[Window]\nLeft=5", "Window", "Left", 5, "[Window]\nLeft=5"},
        {"new key after the last key line of its section",
         "[Window]\r\nLeft=1\r\n\r\n; next\r\n[Other]\r\nA=1\r\n", "Window", "Top", 5,
         "[Window]\r\nLeft=1\r\nTop=5\r\n\r\n; next\r\n[Other]\r\nA=1\r\n"},
        {"new key in a section without keys", "[Window]\n;Left=1\n[Other]\n", "Window", "Left", 5,
         "[Window]\nLeft=5\r\n;Left=1\n[Other]\n"},
        {"new key after a last line without newline", "[Window]\r\nLeft=1", "Window", "Top", 5,
         "[Window]\r\nLeft=1\r\nTop=5\r\n"},
        {"new key in a CR-only file", "[Window]\rLeft=1\r", "Window", "Top", 5, "[Window]\rLeft=1\rTop=5\r\n"},
        {"new section at the end", "[Other]\nA=1\n", "Window", "Left", 5, "[Other]\nA=1\n[Window]\r\nLeft=5\r\n"},
        {"new section after a last line without newline", "; c", "Window", "Left", 5,
         "; c\r\n[Window]\r\nLeft=5\r\n"},
        {"new section after a CR-only end", "[Other]\r", "Window", "Left", 5, "[Other]\r[Window]\r\nLeft=5\r\n"},
        {"keys before any section stay apart", "Left=1\r\n", "Window", "Left", 5,
         "Left=1\r\n[Window]\r\nLeft=5\r\n"},
        {"only the first section of a name", "[Window]\r\nTop=1\r\n[Window]\r\nLeft=1\r\n", "Window", "Left", 5,
         "[Window]\r\nTop=1\r\nLeft=5\r\n[Window]\r\nLeft=1\r\n"},
        {"only the first key of a name", "[Window]\r\nLeft=1\r\nLeft=2\r\n", "Window", "Left", 5,
         "[Window]\r\nLeft=5\r\nLeft=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is an optional, so a refused write compares unequal to the text and fails the
        // row.
        EXPECT_EQ(WithIniInteger(c.before, c.section, c.key, c.value), c.after);
    }
}

TEST(WithIniInteger, RefusesNamesThatCannotBeReadBack)
{
    struct Case {
        const char* what;
        const char* section;
        const char* key;
    };
    // Each of these names would read back as something else. "Le=ft" set to 5 gives the line
    // "Le=ft=5", which splits at the first "=" into the key "Le"; ";Left" becomes a comment; outer
    // blanks are trimmed on reading. In \x83\x41\xE0 the first two bytes form one character, which
    // leaves \xE0 to pair with the closing "]".
    const Case cases[] = {
        {"empty section", "", "Left"},
        {"empty key", "Window", ""},
        {"blank before the section", " Window", "Left"},
        {"blank after the key", "Window", "Left\t"},
        {"line end in the section", "Win\ndow", "Left"},
        {"CR in the key", "Window", "Le\rft"},
        {"= in the key", "Window", "Le=ft"},
        {"key like a comment", "Window", ";Left"},
        {"key like a header", "Window", "[Left"},
        // Found by fuzzing: "[Window\x81]" reads as the section "Window\x81]".
        {"section ending in a lead byte", "Window\x81", "Left"},
        {"section ending in a lead byte after a double-byte character", "\x83\x41\xE0", "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text already holds [Window] and Left, so the refusal comes from the name and not
        // from a failed lookup.
        EXPECT_EQ(WithIniInteger("[Window]\r\nLeft=1\r\n", c.section, c.key, 5), std::nullopt);
    }
}

// Works byte by byte with no regard for double-byte characters. A name passed in must not have a
// second byte from 0x61 to 0x7A, or it would turn into a different character; the names in the
// sweep have none.
std::string ascii_upper(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

TEST(WithIniInteger, RoundTripSweep)
{
    // The third name has 0x5D, the value of "]", as a second byte inside a properly closed header.
    const std::string sections[] = {"Window", "Other", "\x83\x5D\x83\x41"};
    const std::string keys[] = {"Left", "Top", "Height"};
    // Must not contain 7, the default used by the reads below: a lost key would then pass for a
    // stored one.
    const int values[] = {INT_MIN, -1, 0, 1, 512, 2099, INT_MAX};
    // Starts with mixed line ends, a comment and one existing section, so the sweep both adds to
    // [Other] and creates the other two sections.
    std::string text = "; kept\n[Other]\rA='x'\n\n";
    // Keyed by the plain spelling, so writes in either case update one entry, just as they should
    // hit one line in the text.
    std::map<std::pair<std::string, std::string>, int> expected;
    // Nine writes are made per value, an odd number, so a name's spelling flips from one value to
    // the next: Window/Left is written as spelled in round 1 and in capitals in round 10.
    int round = 0;
    for (int value : values) {
        for (const std::string& section : sections) {
            for (const std::string& key : keys) {
                // Alternate the spelling so that writes also find names in other cases.
                const bool upper = (++round % 2) == 0;
                const std::string s = upper ? ascii_upper(section) : section;
                const std::string k = upper ? ascii_upper(key) : key;
                const std::optional<std::string> next = WithIniInteger(text, s, k, value);
                // ASSERT, as the next line dereferences the result.
                ASSERT_TRUE(next);
                text = *next;
                expected[{section, key}] = value;
                // Rereads all names written so far, so a write that damages or duplicates another
                // entry is caught in the round that does it.
                for (const auto& [name, v] : expected) {
                    ASSERT_EQ(ReadIniInteger(text, ascii_upper(name.first), name.second, 7), v)
                        << name.first << '/' << name.second << " after writing " << value << '\n'
                        << text;
                }
                // 'x' is no number, so the reader falls back to the default.
                ASSERT_EQ(ReadIniInteger(text, "Other", "A", 7), 7);
            }
        }
    }
    // The blank line of the starting text is left out of the prefix, because new keys of [Other]
    // are inserted between A='x' and that line.
    EXPECT_TRUE(text.starts_with("; kept\n[Other]\rA='x'\n")) << text;
}

// A folder's path read back as it was written, whatever it holds at its
// ends or inside: blanks, quotes of either kind, an "=", a ";", UTF-8.
TEST(WithIniString, WriteThenReadBack)
{
    // Written values are wrapped in double quotes and reading takes off one outer pair. The quotes
    // protect blanks at the ends from trimming, and a lone quote, stored as three in a row, comes
    // back as one. In \x83\x5C the second byte has the value of a backslash.
    const std::string values[] = {
        "/home/user/文書", "C:\\Users\\user\\Documents", " blank at both ends ", "\"quoted\"", "'x'",
        "a=b;c", "", "\"", "\x83\x5C",
    };
    // The first write adds [Save] below this section, and later ones replace the value left by the
    // write before, so a longer value also gives way to a shorter one.
    std::string text = "[Window]\r\nLeft=3\r\n";
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        const std::optional<std::string> next = WithIniString(text, "Save", "Folder", value);
        ASSERT_TRUE(next);
        text = *next;
        // An empty string must come back as an empty string, not as nullopt, which stands for an
        // absent key.
        EXPECT_EQ(ReadIniString(text, "save", "FOLDER"), value) << text;
        EXPECT_EQ(ReadIniInteger(text, "Window", "Left", 0), 3);
    }
    // A missing key in an existing section and a missing section give the same answer.
    EXPECT_EQ(ReadIniString(text, "Save", "Other"), std::nullopt);
    EXPECT_EQ(ReadIniString(text, "Nothing", "Folder"), std::nullopt);
}

TEST(WithIniString, PlacesAndRefuses)
{
    EXPECT_EQ(WithIniString("[Window]\r\nLeft=3", "Save", "Folder", "/tmp"),
              "[Window]\r\nLeft=3\r\n[Save]\r\nFolder=\"/tmp\"\r\n");
    // The old value had no quotes; the new one gets them, and the key below stays in place.
    EXPECT_EQ(WithIniString("[Save]\r\nFolder=old\r\nX=1\r\n", "Save", "Folder", "new"),
              "[Save]\r\nFolder=\"new\"\r\nX=1\r\n");
    // Single quotes come off as well, though the writer uses double ones.
    EXPECT_EQ(ReadIniString("[Save]\r\nFolder = 'unquoted' \r\n", "Save", "Folder"), "unquoted");
    // A line end cannot be quoted away: the rest of the value would be read as a line of its own.
    // A lone CR counts, since it ends a line too.
    EXPECT_EQ(WithIniString("", "Save", "Folder", "two\nlines"), std::nullopt);
    EXPECT_EQ(WithIniString("", "Save", "Folder", "cr\r"), std::nullopt);
    EXPECT_EQ(WithIniString("", "Save", "Fol=der", "x"), std::nullopt);
}

}  // namespace
}  // namespace twnalo
