#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/code_page_system.h"

namespace twnalo {

namespace {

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

std::size_t ValidUtf8Prefix(std::string_view bytes)
{
    std::size_t length = 0;
    while (length < bytes.size()) {
        // Eight ASCII bytes at a time: a file of mostly ASCII, such as a CSV
        // of dates and numbers, is checked at the speed of reading it. A
        // byte at a time, annotate's row of 23 bytes runs 1,009 instructions
        // instead of 859 (scripts/bench_instructions.sh).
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
        if (Utf8SequenceLengthOrCut(std::string_view(carried_.data(), carried_size_), &cut) > 0) {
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
    Utf8SequenceLengthOrCut(rest, &cut);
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
