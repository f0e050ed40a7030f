#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>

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

}  // namespace

std::optional<std::string> SystemToUtf8(std::string_view bytes, const char* from_code)
{
    const Iconv converter(::iconv_open("UTF-8", from_code));
    if (!converter.valid()) {
        return std::nullopt;
    }
    return convert(converter, bytes);
}

std::optional<std::string> SystemCp932ToUtf8(std::string_view bytes)
{
    // One converter for each thread, opened at its first text and kept for
    // the thread's life: opening one (and loading glibc's module for it again
    // after the last one closed) costs more than converting every name of a
    // listing.
    thread_local const Iconv converter(::iconv_open("UTF-8", "CP932"));
    if (!converter.valid()) {
        return std::nullopt;
    }
    return convert(converter, bytes);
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
