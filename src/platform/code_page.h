#pragma once
// Conversion of the program's texts, bytes of code page 932 (Shift JIS), to
// the UTF-8 that the Linux terminal and the window toolkit show.

#include <memory>
#include <string>
#include <string_view>

namespace twnalo {

// True for a byte that begins a double-byte character in code page 932
// (0x81-0x9F, 0xE0-0xFC); the byte after it may look like any ASCII byte.
constexpr bool IsCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no cut-off sequence.
bool IsValidUtf8(std::string_view bytes);

// Converts bytes from the character set from_code (an iconv name such as
// "CP932" or "EUC-JP") to UTF-8. A byte that begins no valid character, and
// every byte when the character set is unknown to the system, becomes U+FFFD;
// the rest is still converted. Never throws but for lack of memory.
std::string ConvertToUtf8(std::string_view bytes, const char* from_code);

// The display text of a name from the definition file: the bytes as they are
// when they are valid UTF-8 (a file saved by a Linux editor, or plain ASCII),
// otherwise converted from code page 932, with U+FFFD for bytes that fit
// neither.
std::string DisplayText(std::string_view bytes);

class Iconv;

// DisplayText for many names in a row, as a listing shows them: the code
// page 932 converter is opened at the first name that needs it and kept for
// the next, where DisplayText opens one for every name (opening costs more
// than converting a name). One object serves one thread.
class DisplayTextConverter {
public:
    DisplayTextConverter();
    ~DisplayTextConverter();
    DisplayTextConverter(const DisplayTextConverter&) = delete;
    DisplayTextConverter& operator=(const DisplayTextConverter&) = delete;

    // The same text as DisplayText(bytes).
    std::string Convert(std::string_view bytes);

private:
    std::unique_ptr<Iconv> cp932_;  // null until first needed
};

}  // namespace twnalo
