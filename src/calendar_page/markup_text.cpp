/*
 * Walks the text once from front to back, appending each sequence as it stands, as a reference or
 * as U+FFFD. Every turn of the loop consumes at least one byte, so it ends on malformed input too.
 */
#include "calendar_page/markup_text.h"

#include <cstdint>

#include "platform/code_page.h"

namespace twnalo {
namespace {

// The code point of the well-formed sequence s.
std::uint32_t code_point(std::string_view s)
{
    // Without the step through unsigned char, a byte such as 0xE3 would sign-extend where char is
    // signed.
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
    case 1:
        return b(0);
    case 2:
        return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        // For example, E3 81 82 gives 0x3000 | 0x40 | 0x02 = U+3042.
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default:
        return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

// U+FDD0 to U+FDEF and the last two code points of every plane: HTML calls
// them a parse error, XML 1.0 forbids U+FFFE and U+FFFF.
bool noncharacter(std::uint32_t c)
{
    // The mask drops the plane and the lowest bit, so 0x1FFFE and 0x1FFFF both leave 0xFFFE.
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

}  // namespace

void AppendMarkupText(std::string& out, std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        // Asked first, since control characters are well-formed UTF-8 and their length alone would
        // let them through.
        const std::size_t control = ControlCharacterLength(utf8, i);
        const std::size_t length = control > 0 ? control : Utf8SequenceLength(utf8.substr(i));
        if (control > 0 || length == 0) {
            out += kReplacementCharacter;
            // Only one byte is skipped after a malformed one, so a valid sequence right behind it
            // is still read.
            i += control > 0 ? control : 1;
            continue;
        }
        const std::string_view sequence = utf8.substr(i, length);
        i += length;
        // The first byte is enough: in UTF-8 no byte of a longer sequence equals an ASCII
        // character.
        switch (sequence.front()) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        case '\'': out += "&#39;"; continue;
        default: break;
        }
        out += noncharacter(code_point(sequence)) ? kReplacementCharacter : sequence;
    }
}

std::string MarkupText(std::string_view utf8)
{
    std::string out;
    AppendMarkupText(out, utf8);
    return out;
}

}  // namespace twnalo
