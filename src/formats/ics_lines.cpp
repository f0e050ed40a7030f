#include "formats/ics_lines.h"

#include "platform/code_page.h"

namespace twnalo {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void AppendIcsText(std::string& s, std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == ';' || c == ',') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            s += kReplacementCharacter;
        } else {
            s += c;
        }
    }
}

void AppendFoldedIcsLine(std::string& folded, std::string_view line)
{
    std::size_t room = kMaxLineOctets;  // a continuation line's space takes one
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && is_continuation_byte(line[cut])) {
            --cut;  // end the line before the character that would be split
        }
        if (cut == 0) {
            cut = room;  // no character begins within reach: not UTF-8, cut anyway
        }
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    folded.append(line);
    folded += "\r\n";
}

}  // namespace twnalo
