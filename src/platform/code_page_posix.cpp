#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/code_page_system.h"
#include "platform/unique_handle.h"

namespace twnalo {
namespace {

struct IconvTraits {
    using Handle = iconv_t;
    static iconv_t none() { return reinterpret_cast<iconv_t>(-1); }
    static void close(iconv_t cd) { ::iconv_close(cd); }
};

// One iconv conversion descriptor.
using Iconv = UniqueHandle<IconvTraits>;

// The conversion with an open converter, which it leaves in its initial state.
std::string convert(const Iconv& converter, std::string_view bytes)
{
    std::string out;
    // iconv wants non-const input; it only reads it.
    std::string input(bytes);
    char* in = input.data();
    std::size_t in_left = input.size();
    char buffer[256];
    while (in_left > 0) {
        char* dst = buffer;
        std::size_t dst_left = sizeof buffer;
        const std::size_t rc = ::iconv(converter.get(), &in, &in_left, &dst, &dst_left);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG) {
            continue;  // done, or the buffer is drained and conversion goes on
        }
        // EILSEQ (a byte that begins no character) or EINVAL (a character cut
        // off at the end): replace one byte and go on after it.
        out += kReplacementCharacter;
        ++in;
        --in_left;
        ::iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    // Flush any shift state (none for code page 932, but harmless); this also
    // brings the converter back to its initial state for the next text.
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    ::iconv(converter.get(), nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return out;
}

constexpr std::uint16_t kNoCharacter = 0xFFFF;  // a noncharacter, which code page 932 has not

// Code page 932 as the system's iconv converts it, byte by byte and pair by
// pair, made at build time (make_cp932_table.cpp): iconv itself costs more
// for a name than listing its holiday, and loading its module for code page
// 932 more than listing a year.
#include "cp932_table.inc"

// code_point, of the Basic Multilingual Plane (all of code page 932), as
// UTF-8 at out; returns the end of what it wrote, 3 bytes at most.
char* put_utf8(char* out, std::uint16_t code_point)
{
    if (code_point < 0x80) {
        *out++ = static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        *out++ = static_cast<char>(0xC0 | code_point >> 6);
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | code_point >> 12);
        *out++ = static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
    }
    return out;
}

}  // namespace

std::optional<std::string> SystemToUtf8(std::string_view bytes, const char* from_code)
{
    const Iconv converter(::iconv_open("UTF-8", from_code));
    if (!converter.valid()) {
        return std::nullopt;
    }
    return convert(converter, bytes);
}

namespace {

// Converts bytes to UTF-8 at out, which has room for 3 bytes each (a
// katakana byte or a pair makes a character of 3 at most, a byte of neither
// U+FFFD); returns the end of what it wrote.
char* put_cp932_as_utf8(std::string_view bytes, char* out)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (kSingleByte[b] != kNoCharacter) {
            out = put_utf8(out, kSingleByte[b]);
            ++i;
            continue;
        }
        if (kLeadIndex[b] != 0 && i + 1 < bytes.size()) {
            const std::uint16_t pair = kPair[kLeadIndex[b] - 1][static_cast<unsigned char>(bytes[i + 1])];
            if (pair != kNoCharacter) {
                out = put_utf8(out, pair);
                i += 2;
                continue;
            }
        }
        // As iconv: a byte that begins no character, or a lead byte whose
        // pair is none, is replaced, and the next byte read afresh.
        out = std::copy(kReplacementCharacter.begin(), kReplacementCharacter.end(), out);
        ++i;
    }
    return out;
}

}  // namespace

std::optional<std::string> SystemCp932ToUtf8(std::string_view bytes)
{
    // A name, the usual text, is converted on the stack and then copied
    // once, most often into the string itself (short string optimisation).
    constexpr std::size_t kShort = 64;
    if (bytes.size() <= kShort) {
        char buffer[3 * kShort];
        return std::string(buffer, put_cp932_as_utf8(bytes, buffer));
    }
    std::string out(3 * bytes.size(), '\0');
    out.resize(static_cast<std::size_t>(put_cp932_as_utf8(bytes, out.data()) - out.data()));
    return out;
}

bool SystemCp932PairIsCharacter(unsigned char lead, unsigned char trail)
{
    return kLeadIndex[lead] != 0 && kPair[kLeadIndex[lead] - 1][trail] != kNoCharacter;
}

std::optional<std::string> SystemCp932FromUtf8(std::string_view utf8)
{
    const Iconv converter(::iconv_open("CP932", "UTF-8"));
    if (!converter.valid()) {
        return std::nullopt;
    }
    // Code page 932 never needs more bytes than UTF-8 for the same text.
    std::string out(utf8.size(), '\0');
    std::string in(utf8);
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    const std::size_t done = ::iconv(converter.get(), &in_ptr, &in_left, &out_ptr, &out_left);
    if (done == static_cast<std::size_t>(-1) || in_left != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - out_left);
    return out;
}

}  // namespace twnalo
