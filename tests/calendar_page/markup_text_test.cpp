/*
 * Checks how plain text becomes markup: the markup characters turn into references, and what no
 * document may hold turns into U+FFFD. One table sets input bytes beside the expected output, and
 * each row goes through MarkupText on its own, with nothing carried from row to row.
 */
#include "calendar_page/markup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// U+FFFD as its three UTF-8 bytes. Expected texts join it in once for each character or byte
// replaced.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(MarkupTextTest, EscapesMarkupAndReplacesWhatNoDocumentMayHold)
{
    // A character that decodes but is barred gives one replacement, as U+FFFE does for its three
    // bytes. Bytes that do not decode give one each: E3 81 gives two, the surrogate ED A0 80
    // three. The text is a std::string so that it can hold a NUL.
    struct Case {
        const char* what;
        std::string text;
        std::string markup;
    } cases[] = {
        {"a name as it is", "春分の日", "春分の日"},
        {"a character beyond the BMP", "\xF0\x9F\x8E\x8D", "\xF0\x9F\x8E\x8D"},
        {"markup characters", "<b>&\"'x'</b>", "&lt;b&gt;&amp;&quot;&#39;x&#39;&lt;/b&gt;"},
        {"a reference already written is text", "&amp;", "&amp;amp;"},
        {"C0 controls, tab and line end among them", "a\tb\nc\x1b[2J", "a" + kReplacement + "b" + kReplacement + "c" +
                                                                        kReplacement + "[2J"},
        {"a NUL", std::string("a\0b", 3), "a" + kReplacement + "b"},
        {"DEL", "a\x7F", "a" + kReplacement},
        {"a C1 control, CSI", "a\xC2\x9B" "2J", "a" + kReplacement + "2J"},
        {"a stray byte", "a\x9Bz", "a" + kReplacement + "z"},
        {"a Shift JIS name", "\x8C\xB3\x93\xFA", kReplacement + kReplacement + kReplacement + kReplacement},
        {"a sequence cut off at the end", "a\xE3\x81", "a" + kReplacement + kReplacement},
        {"an encoded surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", kReplacement + kReplacement},
        {"U+FDD0 and U+FDEF", "\xEF\xB7\x90\xEF\xB7\xAF", kReplacement + kReplacement},
        {"U+FDCF and U+FDF0 stay", "\xEF\xB7\x8F\xEF\xB7\xB0", "\xEF\xB7\x8F\xEF\xB7\xB0"},
        {"the last two of plane 1", "\xF0\x9F\xBF\xBE\xF0\x9F\xBF\xBF", kReplacement + kReplacement},
        {"the last two of plane 16", "\xF4\x8F\xBF\xBE\xF4\x8F\xBF\xBF", kReplacement + kReplacement},
        {"U+FFFD itself stays", kReplacement, kReplacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(twnalo::MarkupText(c.text), c.markup);
    }
}

}  // namespace
