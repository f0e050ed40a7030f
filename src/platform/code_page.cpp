#include "platform/code_page.h"

#include <algorithm>
#include <array>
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

// How many of the first bytes of data, a whole number of eights, are ASCII
// (a few after them may be too): a file of mostly ASCII, such as a CSV of
// dates and numbers, is checked at the speed of reading it. Four words at
// a time where it can: annotate checks each byte of its input twice, once
// for each encoding, and so each check of a million rows of dates costs
// some 9 million instructions rather than 36 (callgrind); annotate's row of
// 23 bytes runs 846 instructions with both checks (scripts/
// bench_instructions.sh), where eight bytes at a time it ran 859 with the
// UTF-8 check alone, and a byte at a time 1,009.
bool eight_ascii(const char* data)
{
    std::uint64_t eight = 0;
    std::memcpy(&eight, data, 8);
    return (eight & kHighBits) == 0;
}

std::size_t ascii_eights(const char* data, std::size_t size)
{
    std::size_t i = 0;
    for (; size - i >= 32; i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, data + i, sizeof w);
        if (((w[0] | w[1] | w[2] | w[3]) & kHighBits) != 0) {
            break;
        }
    }
    for (; size - i >= 8; i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, data + i, 8);
        if ((eight & kHighBits) != 0) {
            break;
        }
    }
    return i;
}

// The pairs of code page 932 that are characters, a bit for each lead and
// trail byte, asked of the system once: the check of an input reads one
// for each pair.
using PairBits = std::array<std::uint64_t, 256 * 4>;
const PairBits& cp932_pairs()
{
    static const PairBits bits = [] {
        PairBits made{};
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsCp932LeadByte(static_cast<unsigned char>(lead))) {
                continue;
            }
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (SystemCp932PairIsCharacter(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))) {
                    made[lead * 4 + trail / 64] |= std::uint64_t{1} << (trail % 64);
                }
            }
        }
        return made;
    }();
    return bits;
}

bool is_pair(const PairBits& pairs, unsigned char lead, unsigned char trail)
{
    return ((pairs[lead * 4u + trail / 64u] >> (trail % 64u)) & 1u) != 0;
}

}  // namespace

std::size_t ValidUtf8Prefix(std::string_view bytes)
{
    std::size_t length = 0;
    while (length < bytes.size()) {
        // A byte of ASCII: eight at a time when they follow, and then as
        // many more as there are; a lone comma between two names, one.
        if (static_cast<unsigned char>(bytes[length]) < 0x80) {
            if (bytes.size() - length >= 8 && eight_ascii(bytes.data() + length)) {
                length += 8 + ascii_eights(bytes.data() + length + 8, bytes.size() - length - 8);
            } else {
                ++length;
            }
            continue;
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
    const std::uint64_t start = added_;  // the offset of piece
    added_ += piece.size();
    std::size_t taken = 0;
    // First the sequence that the last piece cut off, a byte at a time.
    while (valid_ && carried_size_ > 0 && taken < piece.size()) {
        carried_[carried_size_++] = piece[taken++];
        bool cut = false;
        if (Utf8SequenceLengthOrCut(std::string_view(carried_.data(), carried_size_), &cut) > 0) {
            carried_size_ = 0;
        } else if (!cut) {
            valid_ = false;  // still short of its last byte, it would be cut, and at most 3 bytes long
            fails_at_ = start + taken - carried_size_;
        }
    }
    if (!valid_ || taken == piece.size()) {
        return;
    }
    piece.remove_prefix(taken);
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
    } else {
        fails_at_ = start + taken + prefix;
    }
}

std::optional<std::uint64_t> Utf8Check::FailsAt() const
{
    if (!valid_) {
        return fails_at_;
    }
    if (carried_size_ > 0) {
        return added_ - carried_size_;
    }
    return std::nullopt;
}

void Cp932Check::Add(std::string_view piece)
{
    if (!valid_) {
        return;
    }
    const std::uint64_t start = added_;
    added_ += piece.size();
    const auto* const bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t size = piece.size();
    std::size_t i = 0;
    const auto fail = [&](std::uint64_t at) {
        valid_ = false;
        fails_at_ = at;
    };
    const PairBits& pairs = cp932_pairs();
    if (lead_pending_ && size > 0) {
        lead_pending_ = false;
        if (!is_pair(pairs, lead_, bytes[0])) {
            fail(start - 1);
            return;
        }
        i = 1;
    }
    while (i < size) {
        const unsigned char b = bytes[i];
        // Lead bytes first: most bytes of a Japanese text begin pairs.
        if (IsCp932LeadByte(b)) {
            if (i + 1 == size) {
                lead_pending_ = true;  // its trail byte begins the next piece
                lead_ = b;
                return;
            }
            if (!is_pair(pairs, b, bytes[i + 1])) {
                fail(start + i);
                return;
            }
            i += 2;
        } else if (b < 0x80) {
            if (size - i >= 8 && eight_ascii(piece.data() + i)) {
                i += 8 + ascii_eights(piece.data() + i + 8, size - i - 8);
            } else {
                ++i;
            }
        } else if (b >= 0xA1 && b <= 0xDF) {
            ++i;
        } else {
            fail(start + i);
            return;
        }
    }
}

std::optional<std::uint64_t> Cp932Check::FailsAt() const
{
    if (!valid_) {
        return fails_at_;
    }
    if (lead_pending_) {
        return added_ - 1;
    }
    return std::nullopt;
}

bool LooksLikeUtf16(std::string_view head)
{
    head = head.substr(0, kUtf16HeadBytes);
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        return true;
    }
    const auto nuls = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\0'));
    return head.size() >= 2 && nuls * 3 >= head.size();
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
