#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>

#include "platform/unique_handle.h"

namespace twnalo {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at the start of s, or 0 when
// none begins there. The ranges are those of the Unicode standard's table of
// well-formed byte sequences.
std::size_t utf8_sequence_length(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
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
    if (s.size() < length || byte(1) < lo || byte(1) > hi) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

struct IconvTraits {
    using Handle = iconv_t;
    static iconv_t none() { return reinterpret_cast<iconv_t>(-1); }
    static void close(iconv_t cd) { ::iconv_close(cd); }
};

// One iconv conversion descriptor (to UTF-8).
using Iconv = UniqueHandle<IconvTraits>;

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t n = utf8_sequence_length(bytes);
        if (n == 0) {
            return false;
        }
        bytes.remove_prefix(n);
    }
    return true;
}

namespace {

// What ConvertToUtf8 makes of bytes when from_code is unknown: what needs no
// conversion stays readable, every other byte is unknown.
std::string ascii_only(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

// ConvertToUtf8 with an open converter, which it leaves in its initial state.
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
        out += kReplacement;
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

}  // namespace

std::string ConvertToUtf8(std::string_view bytes, const char* from_code)
{
    const Iconv converter(::iconv_open("UTF-8", from_code));
    return converter.valid() ? convert(converter, bytes) : ascii_only(bytes);
}

std::string Cp932ToUtf8(std::string_view bytes)
{
    thread_local const Iconv converter(::iconv_open("UTF-8", "CP932"));
    return converter.valid() ? convert(converter, bytes) : ascii_only(bytes);
}

}  // namespace twnalo
