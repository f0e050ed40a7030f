#include "path/path_string.h"

#include <type_traits>

#include "platform/app_assert.h"

namespace twnalo {
namespace {

const char* not_null(const char* psz)
{
    TWNALO_ASSERT(psz != nullptr);
    return psz;
}

}  // namespace

template <class Rules>
basic_path_string<Rules>::basic_path_string(const char* psz) : std::string(not_null(psz))
{
}

// The runtime's multibyte character search from position from (a character
// boundary in [0, size()]). It reads through c_str(), whose terminator stops
// every step: a lead byte is only paired with a non-zero byte, which lies
// within the text, so no read goes past the terminator.
template <class Rules>
typename basic_path_string<Rules>::size_type basic_path_string<Rules>::find_mbchar(char c, size_type from) const
{
    const char* text = c_str();
    for (size_type i = from;;) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (Rules::is_lead_byte(b)) {
            if (text[i + 1] == '\0') {
                return npos;
            }
            i += 2;
        } else if (text[i] == c) {
            return i;
        } else if (b == 0) {
            return npos;
        } else {
            ++i;
        }
    }
}

template <class Rules>
typename basic_path_string<Rules>::size_type basic_path_string<Rules>::rfind_mbchar(char c) const
{
    // c = 0 would match the terminator and restart the search past it.
    TWNALO_ASSERT(static_cast<unsigned char>(c) >= 0x01 && static_cast<unsigned char>(c) <= 0x7F);
    size_type last = npos;
    // A find is a single-byte character, so the byte after it begins the next one.
    for (size_type q = find_mbchar(c, 0); q != npos; q = find_mbchar(c, q + 1)) {
        last = q;
    }
    return last;
}

template <class Rules>
typename basic_path_string<Rules>::size_type basic_path_string<Rules>::file_name_pos() const
{
    size_type k = rfind_mbchar(Rules::separator);
    if constexpr (Rules::other_separator != Rules::separator) {
        const size_type other = rfind_mbchar(Rules::other_separator);
        if (other != npos && (k == npos || other > k)) {
            k = other;
        }
    }
    if (k == npos && Rules::has_drive_mark) {
        k = rfind_mbchar(':');
    }
    return k == npos ? 0 : k + 1;
}

template <class Rules>
bool basic_path_string<Rules>::has_extension() const
{
    // No lead-byte walk: 0x2E is never the second byte of a character in
    // code page 932, nor any byte of a longer character in UTF-8.
    const size_type dot = rfind('.');
    return dot != npos && dot > file_name_pos();
}

template <class Rules>
basic_path_string<Rules>& basic_path_string<Rules>::replace_extension(const std::string& ext)
{
    if (has_extension()) {
        replace(rfind('.') + 1, npos, ext);
    } else {
        push_back('.');
        append(ext);
    }
    return *this;
}

template <class Rules>
basic_path_string<Rules>& basic_path_string<Rules>::replace_file_name(const std::string& name)
{
    replace(file_name_pos(), npos, name);
    return *this;
}

template class basic_path_string<WindowsCp932PathRules>;
template class basic_path_string<WindowsSingleBytePathRules>;
template class basic_path_string<PosixPathRules>;
template class basic_path_string<WindowsUtf8PathRules>;

// Handing a path_string on as a std::string, or slicing it, must lose nothing.
static_assert(sizeof(path_string) == sizeof(std::string));
static_assert(!std::is_polymorphic_v<path_string>);

}  // namespace twnalo
