#pragma once
// Conversion of the program's texts, bytes of code page 932 (Shift JIS), to
// the UTF-8 the program works in. The conversion itself is the system's
// (code_page_posix.cpp: iconv; code_page_windows.cpp: MultiByteToWideChar);
// both give the same text for the same bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// U+FFFD in UTF-8: what stands for a byte that begins no character.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// True for the bytes '0' to '9'.
constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when every byte of text is below 0x80, ASCII, which reads alike in
// every encoding the program meets (true for no text).
constexpr bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// True for a byte that begins a double-byte character in code page 932
// (0x81-0x9F, 0xE0-0xFC); the byte after it may look like any ASCII byte.
constexpr bool IsCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The length of the control character that begins at utf8[i]: 1 for
// U+0000 to U+001F and U+007F, 2 for a C1 control U+0080 to U+009F (CSI,
// U+009B, among them), 0 for anything else.
constexpr std::size_t ControlCharacterLength(std::string_view utf8, std::size_t i)
{
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) {
        return 1;
    }
    if (c == 0xC2 && i + 1 < utf8.size()) {
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        return next >= 0x80 && next <= 0x9F ? 2 : 0;
    }
    return 0;
}

// The byte-order mark that may begin a UTF-8 text (a Windows editor's
// "UTF-8 with BOM"); it is no part of the text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// True when bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no cut-off sequence.
bool IsValidUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 character at the start of bytes (1 to
// 4), or 0 when none begins there.
// Utf8SequenceLength; with cut, a start of a sequence that s ends too soon
// (every byte of it right so far) sets *cut. Inline, as text output checks
// every character of every name with it. The ranges are those of the
// Unicode standard's table of well-formed byte sequences.
constexpr std::size_t Utf8SequenceLengthOrCut(std::string_view s, bool* cut)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) {
        return 0;
    }
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) lo = 0xA0;         // no overlong forms
        if (b0 == 0xED) hi = 0x9F;         // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) lo = 0x90;         // no overlong forms
        if (b0 == 0xF4) hi = 0x8F;         // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (s.size() >= 2 && (byte(1) < lo || byte(1) > hi)) {
        return 0;
    }
    for (std::size_t i = 2; i < std::min(length, s.size()); ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    if (s.size() < length) {
        if (cut != nullptr) {
            *cut = true;
        }
        return 0;
    }
    return length;
}

constexpr std::size_t Utf8SequenceLength(std::string_view bytes)
{
    return Utf8SequenceLengthOrCut(bytes, nullptr);
}

// The length of the longest start of bytes that is well-formed UTF-8: a
// reader of a text in pieces goes on from there with the next piece (up to
// three bytes there may begin a sequence that the next piece ends).
std::size_t ValidUtf8Prefix(std::string_view bytes);

// Whether bytes given in pieces of any size, as a pipe delivers them, are
// well-formed UTF-8 taken together: no copy of the bytes is needed, only
// the up to three bytes of a sequence that a piece cut off.
class Utf8Check {
public:
    // Takes the next piece.
    void Add(std::string_view piece);

    // True when everything added so far, ended here, is well-formed UTF-8.
    bool Valid() const { return valid_ && carried_size_ == 0; }

    // False once the bytes added can no longer be well-formed, whatever follows.
    bool MayBeValid() const { return valid_; }

    // Where the bytes stop being UTF-8, ended here: the offset from the
    // first byte added of the sequence that is not well-formed, or of one
    // cut off by the end; nullopt while Valid().
    std::optional<std::uint64_t> FailsAt() const;

private:
    std::array<char, 4> carried_{};
    std::size_t carried_size_ = 0;  // [0, 3]
    bool valid_ = true;
    std::uint64_t added_ = 0;       // bytes added so far
    std::uint64_t fails_at_ = 0;    // once !valid_
};

// Whether bytes given in pieces of any size are code page 932 throughout: a
// byte 0x00-0x7F or 0xA1-0xDF alone, or a lead byte (IsCp932LeadByte) with a
// trail byte 0x40-0x7E or 0x80-0xFC that together are a character as the
// system converts them; 0x80, 0xA0 and 0xFD-0xFF begin nothing. A text of
// another encoding, such as UTF-8 with a stray byte or a UTF-8 line added to
// a Shift JIS file, seldom passes: its bytes fall on unassigned pairs.
class Cp932Check {
public:
    void Add(std::string_view piece);

    // True when everything added so far, ended here, follows the grammar.
    bool Valid() const { return valid_ && !lead_pending_; }

    bool MayBeValid() const { return valid_; }

    // As Utf8Check::FailsAt: the offset of the byte that begins nothing, of
    // the lead byte whose trail is none, or of one cut off by the end.
    std::optional<std::uint64_t> FailsAt() const;

private:
    bool valid_ = true;
    bool lead_pending_ = false;  // the last piece ended with a lead byte, lead_
    unsigned char lead_ = 0;
    std::uint64_t added_ = 0;
    std::uint64_t fails_at_ = 0;
};

// The first bytes of a text that LooksLikeUtf16 needs at most.
inline constexpr std::size_t kUtf16HeadBytes = 1024;

// True when head, the first kUtf16HeadBytes of a text or all of a shorter
// one, shows UTF-16: its byte-order mark (FF FE or FE FF), or, without one,
// the NUL byte that each ASCII character of it carries: NULs in a third of
// head at least. A stray NUL in a text of one byte a character is none.
bool LooksLikeUtf16(std::string_view head);

// Converts bytes from the character set from_code (such as "CP932" or
// "EUC-JP": an iconv name on POSIX; on Windows one of the few names that
// code_page_windows.cpp maps to a code page) to UTF-8. A byte that begins no valid character, and
// every byte when the character set is unknown to the system, becomes U+FFFD;
// the rest is still converted. Never throws but for lack of memory.
std::string ConvertToUtf8(std::string_view bytes, const char* from_code);

// ConvertToUtf8(bytes, "CP932"), with what the system needs for it made
// once for each thread (an iconv converter on POSIX). Every text starts
// afresh: nothing of one, such as a lead byte cut off at its end, reaches
// the next.
std::string Cp932ToUtf8(std::string_view bytes);

// utf8 in code page 932, the other way round; nullopt when utf8 is not
// well-formed or holds a character that code page 932 has not (no
// best-fit stand-in is taken).
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);

}  // namespace twnalo
