#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/code_page_system.h"

namespace twnalo {

namespace {

// Utf8SequenceLength; with cut, a start of a sequence that s ends too soon
// (every byte of it right so far) sets *cut.
std::size_t sequence_length(std::string_view s, bool* cut)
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

constexpr std::uint64_t kHighBits = 0x8080808080808080;  // the bit that no ASCII byte has, in each of eight

// What ConvertToUtf8 makes of bytes when from_code is unknown: what needs no
// conversion stays readable, every other byte is unknown.
std::string ascii_only(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += kReplacementCharacter;
        }
    }
    return out;
}

}  // namespace

// The ranges are those of the Unicode standard's table of well-formed byte
// sequences.
std::size_t Utf8SequenceLength(std::string_view s)
{
    return sequence_length(s, nullptr);
}

std::size_t ValidUtf8Prefix(std::string_view bytes)
{
    std::size_t length = 0;
    while (length < bytes.size()) {
        // Eight ASCII bytes at a time: a file of mostly ASCII, such as a CSV
        // of dates and numbers, is checked at the speed of reading it.
        if (bytes.size() - length >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes.data() + length, 8);
            if ((eight & kHighBits) == 0) {
                length += 8;
                continue;
            }
        }
        const std::size_t n = Utf8SequenceLength(bytes.substr(length));
        if (n == 0) {
            break;
        }
        length += n;
    }
    return length;
}

void Utf8Check::Add(std::string_view piece)
{
    // First the sequence that the last piece cut off, a byte at a time.
    while (valid_ && carried_size_ > 0 && !piece.empty()) {
        carried_[carried_size_++] = piece.front();
        piece.remove_prefix(1);
        bool cut = false;
        if (sequence_length(std::string_view(carried_.data(), carried_size_), &cut) > 0) {
            carried_size_ = 0;
        } else {
            valid_ = cut;  // cut: still short of its last byte, and at most 3 bytes long
        }
    }
    if (!valid_ || piece.empty()) {
        return;
    }
    const std::size_t prefix = ValidUtf8Prefix(piece);
    if (prefix == piece.size()) {
        return;
    }
    const std::string_view rest = piece.substr(prefix);
    bool cut = false;
    sequence_length(rest, &cut);
    valid_ = cut;  // a cut sequence is shorter than 4 bytes, so it fits
    if (valid_) {
        std::copy(rest.begin(), rest.end(), carried_.begin());
        carried_size_ = rest.size();
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    return ValidUtf8Prefix(bytes) == bytes.size();
}

std::string ConvertToUtf8(std::string_view bytes, const char* from_code)
{
    std::optional<std::string> converted = SystemToUtf8(bytes, from_code);
    return converted ? std::move(*converted) : ascii_only(bytes);
}

std::string Cp932ToUtf8(std::string_view bytes)
{
    std::optional<std::string> converted = SystemCp932ToUtf8(bytes);
    return converted ? std::move(*converted) : ascii_only(bytes);
}

std::optional<std::string> Cp932FromUtf8(std::string_view utf8)
{
    if (!IsValidUtf8(utf8)) {
        return std::nullopt;
    }
    return SystemCp932FromUtf8(utf8);
}

}  // namespace twnalo
