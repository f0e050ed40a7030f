#include "formats/shown_text.h"

#include <cstddef>
#include <cstdio>

#include "platform/code_page.h"

namespace twnalo {

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    AppendShownText(shown, text);
    return shown;
}

namespace {

bool is_continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void AppendShownText(std::string& shown, std::string_view text)
{
    char escape[8];
    // The bytes shown as they are, from plain on, go in one append.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i;  // printable ASCII
            continue;
        }
        // A character of three bytes led by neither E0 nor ED, whose second
        // byte has no narrower range than the third (kana and kanji, most of
        // a Japanese name): told here without the general reading.
        if (c >= 0xE1 && c <= 0xEF && c != 0xED && text.size() - i >= 3 && is_continuation(text[i + 1]) &&
            is_continuation(text[i + 2])) {
            i += 3;
            continue;
        }
        const std::size_t control = ControlCharacterLength(text, i);
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (control == 0 && length != 0) {
            i += length;  // a character of its own
            continue;
        }
        shown.append(text.substr(plain, i - plain));
        if (c == '\t' || c == '\n' || c == '\r') {
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
            ++i;
        } else if (control == 1 || length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
            ++i;
        } else {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
            shown += escape;
            i += 2;
        }
        plain = i;
    }
    shown.append(text.substr(plain));
}

}  // namespace twnalo
