// path_string's operations on any bytes, under each rules type. Input: the
// path, a zero byte, the new extension or file name, a zero byte, and one
// byte that picks a character for rfind_mbchar. A path holds no zero byte,
// so the pieces end at the zero bytes.
//
// Each result is held against the character walk worked out here on its own
// (a lead byte takes the byte after it, and a lead byte last ends the walk):
// every position lies within the text and holds the character asked for,
// file_name_pos is in [0, size()], has_extension agrees with the last full
// stop, and both replace operations keep the directory part.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "path/path_string.h"

namespace twnalo {
namespace {

constexpr auto npos = std::string::npos;

// Positions at which a character of its own (one byte) begins.
template <class Rules>
std::vector<std::size_t> single_byte_characters(const std::string& text)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < text.size();) {
        if (!Rules::is_lead_byte(static_cast<unsigned char>(text[i]))) {
            found.push_back(i++);
        } else if (i + 1 < text.size()) {
            i += 2;
        } else {
            break;
        }
    }
    return found;
}

template <class Rules>
std::size_t last_character(const std::string& text, char c)
{
    std::size_t last = npos;
    for (const std::size_t i : single_byte_characters<Rules>(text)) {
        if (text[i] == c) {
            last = i;
        }
    }
    return last;
}

template <class Rules>
void check(const std::string& text, const std::string& arg, char c)
{
    using Path = basic_path_string<Rules>;
    const Path path(text.c_str());
    FUZZ_CHECK(static_cast<const std::string&>(path) == text);

    for (const char wanted : {Rules::separator, ':', '.', c}) {
        const std::size_t pos = path.rfind_mbchar(wanted);
        FUZZ_CHECK(pos == last_character<Rules>(text, wanted));
        FUZZ_CHECK(pos == npos || (pos < text.size() && text[pos] == wanted));
    }

    std::size_t mark = last_character<Rules>(text, Rules::separator);
    if (mark == npos && Rules::has_drive_mark) {
        mark = last_character<Rules>(text, ':');
    }
    const std::size_t name_pos = path.file_name_pos();
    FUZZ_CHECK(name_pos <= text.size());
    FUZZ_CHECK(name_pos == (mark == npos ? 0 : mark + 1));

    const std::size_t dot = text.rfind('.');
    const bool has_extension = dot != npos && dot > name_pos;
    FUZZ_CHECK(path.has_extension() == has_extension);

    const std::string directory = text.substr(0, name_pos);
    Path with_extension = path;
    FUZZ_CHECK(&with_extension.replace_extension(arg) == &with_extension);
    FUZZ_CHECK(with_extension == (has_extension ? text.substr(0, dot + 1) + arg : text + "." + arg));
    FUZZ_CHECK(with_extension.compare(0, name_pos, directory) == 0);

    Path with_name = path;
    FUZZ_CHECK(&with_name.replace_file_name(arg) == &with_name);
    FUZZ_CHECK(with_name == directory + arg);
    // The directory part ends in a character of its own, so the new name
    // begins a character: the file name starts no earlier, and exactly
    // there when the new name holds no mark of its own.
    const bool name_has_mark =
        arg.find(Rules::separator) != npos || (Rules::has_drive_mark && arg.find(':') != npos);
    FUZZ_CHECK(with_name.file_name_pos() >= name_pos);
    FUZZ_CHECK(name_has_mark || with_name.file_name_pos() == name_pos);
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t end_of_path = std::min(input.find('\0'), input.size());
    const std::string text = input.substr(0, end_of_path);
    std::string arg = "ini";
    char c = '\\';
    if (end_of_path < input.size()) {
        const std::size_t end_of_arg = std::min(input.find('\0', end_of_path + 1), input.size());
        arg = input.substr(end_of_path + 1, end_of_arg - end_of_path - 1);
        if (end_of_arg + 1 < input.size()) {
            c = static_cast<char>(1 + static_cast<unsigned char>(input[end_of_arg + 1]) % 0x7F);  // [0x01, 0x7F]
        }
    }
    twnalo::check<twnalo::WindowsCp932PathRules>(text, arg, c);
    twnalo::check<twnalo::WindowsSingleBytePathRules>(text, arg, c);
    twnalo::check<twnalo::PosixPathRules>(text, arg, c);
    return 0;
}
