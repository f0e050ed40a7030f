#include "settings/ini_text.h"

#include <charconv>
#include <cstddef>
#include <system_error>
#include <vector>

#include "platform/code_page.h"

namespace twnalo {
namespace {

static_assert(sizeof(int) == 4, "settings values are signed 32-bit integers");

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_hex_digit(char c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The settings file is in code page 932: the second byte of a double-byte
// character may look like an ASCII letter or "]".
constexpr bool is_lead_byte(unsigned char b) { return IsCp932LeadByte(b); }

constexpr unsigned char fold_ascii(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + ('a' - 'A') : b; }

std::string_view trim(std::string_view s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && is_blank(s[begin])) {
        ++begin;
    }
    while (end > begin && is_blank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

// Names match ignoring ASCII case; a double-byte character matches only
// byte for byte, its second byte included.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        if (fold_ascii(x) != fold_ascii(static_cast<unsigned char>(b[i]))) {
            return false;
        }
        if (is_lead_byte(x) && i + 1 < a.size()) {
            ++i;
            if (a[i] != b[i]) {
                return false;
            }
        }
    }
    return true;
}

// Whether a name written into the file would be found again by reading it.
bool is_usable_name(std::string_view name, bool is_key)
{
    if (name.empty() || is_blank(name.front()) || is_blank(name.back()) ||
        name.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    return !is_key || (name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[');
}

// A section name whose last byte begins a double-byte character would take
// the "]" written after it for its second byte, and so never be found again.
bool ends_in_lead_byte(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(name[i])) && ++i == name.size()) {
            return true;
        }
    }
    return false;
}

struct IniLine {
    enum class Kind { other, section, key };
    Kind kind = Kind::other;
    std::string_view name;        // trimmed; a section's or a key's
    std::size_t value_begin = 0;  // a key's trimmed value, as offsets in the text
    std::size_t value_end = 0;
    std::size_t end = 0;  // just past the line's end
    bool has_line_end = false;
};

// Position of the section header's closing "]": the last one that is not
// the second byte of a double-byte character, or the end when there is none.
std::size_t closing_bracket(std::string_view header)
{
    std::size_t found = header.size();
    for (std::size_t i = 1; i < header.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(header[i]))) {
            ++i;
        } else if (header[i] == ']') {
            found = i;
        }
    }
    return found;
}

IniLine classify(std::string_view text, std::string_view content)
{
    IniLine line;
    content = trim(content);
    if (content.empty() || content.front() == ';') {
        return line;
    }
    if (content.front() == '[') {
        line.kind = IniLine::Kind::section;
        line.name = trim(content.substr(1, closing_bracket(content) - 1));
        return line;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        return line;
    }
    const std::string_view value = trim(content.substr(equals + 1));
    line.kind = IniLine::Kind::key;
    line.name = trim(content.substr(0, equals));
    line.value_begin = static_cast<std::size_t>(value.data() - text.data());
    line.value_end = line.value_begin + value.size();
    return line;
}

std::vector<IniLine> scan_lines(std::string_view text)
{
    std::vector<IniLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        std::size_t next = stop + 1;
        if (stop == std::string_view::npos) {
            stop = text.size();
            next = stop;
        } else if (text[stop] == '\r' && next < text.size() && text[next] == '\n') {
            ++next;
        }
        IniLine line = classify(text, text.substr(pos, stop - pos));
        line.end = next;
        line.has_line_end = next > stop;
        lines.push_back(line);
        pos = next;
    }
    return lines;
}

struct KeyPlace {
    std::optional<std::size_t> section;  // index of the section's header line
    std::optional<std::size_t> key;      // index of the key's line
    std::size_t last = 0;                // the section's last key line, else its header
};

KeyPlace find_key(const std::vector<IniLine>& lines, std::string_view section, std::string_view key)
{
    KeyPlace place;
    for (std::size_t i = 0; i < lines.size() && !place.section; ++i) {
        if (lines[i].kind == IniLine::Kind::section && same_name(lines[i].name, section)) {
            place.section = i;
        }
    }
    if (!place.section) {
        return place;
    }
    place.last = *place.section;
    for (std::size_t i = *place.section + 1; i < lines.size() && lines[i].kind != IniLine::Kind::section; ++i) {
        if (lines[i].kind == IniLine::Kind::key) {
            if (same_name(lines[i].name, key)) {
                place.key = i;
                break;
            }
            place.last = i;
        }
    }
    return place;
}

std::string_view unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool ends_with_line_end(std::string_view text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view value)
{
    std::string_view s = trim(value);
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
        base = 16;
    } else if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        s.remove_prefix(1);
        base = 16;
    } else if (s.starts_with('+')) {
        s.remove_prefix(1);
    }
    // from_chars takes a minus sign in either base, so the first digit is
    // checked here: only a decimal number without "+" may carry a minus.
    const bool minus = base == 10 && s.starts_with('-') && !trim(value).starts_with('+');
    const std::string_view digits = minus ? s.substr(1) : s;
    if (digits.empty() || !(base == 10 ? IsAsciiDigit(digits.front()) : is_hex_digit(digits.front()))) {
        return std::nullopt;
    }
    int result = 0;
    const char* const end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, result, base);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return result;
}

int ReadIniInteger(std::string_view text, std::string_view section, std::string_view key, int default_value)
{
    if (!is_usable_name(section, false) || !is_usable_name(key, true)) {
        return default_value;
    }
    const std::vector<IniLine> lines = scan_lines(text);
    const KeyPlace place = find_key(lines, section, key);
    if (!place.key) {
        return default_value;
    }
    const IniLine& line = lines[*place.key];
    const std::string_view value = text.substr(line.value_begin, line.value_end - line.value_begin);
    return ParseIniInteger(unquote(value)).value_or(default_value);
}

std::optional<std::string> ReadIniString(std::string_view text, std::string_view section, std::string_view key)
{
    if (!is_usable_name(section, false) || !is_usable_name(key, true)) {
        return std::nullopt;
    }
    const std::vector<IniLine> lines = scan_lines(text);
    const KeyPlace place = find_key(lines, section, key);
    if (!place.key) {
        return std::nullopt;
    }
    const IniLine& line = lines[*place.key];
    return std::string(unquote(text.substr(line.value_begin, line.value_end - line.value_begin)));
}

namespace {

// The text with value_text, as it is to stand in the file, under key in section.
std::optional<std::string> with_value(std::string_view text, std::string_view section, std::string_view key,
                                      std::string_view value_text)
{
    if (!is_usable_name(section, false) || !is_usable_name(key, true) || ends_in_lead_byte(section)) {
        return std::nullopt;
    }
    const std::vector<IniLine> lines = scan_lines(text);
    const KeyPlace place = find_key(lines, section, key);
    std::string result;
    if (place.key) {
        const IniLine& line = lines[*place.key];
        result.append(text.substr(0, line.value_begin));
        result.append(value_text);
        result.append(text.substr(line.value_end));
    } else if (place.section) {
        const IniLine& last = lines[place.last];
        result.append(text.substr(0, last.end));
        if (!last.has_line_end) {
            result.append("\r\n");
        }
        result.append(key).append("=").append(value_text).append("\r\n");
        result.append(text.substr(last.end));
    } else {
        result.append(text);
        if (!text.empty() && !ends_with_line_end(text)) {
            result.append("\r\n");
        }
        result.append("[").append(section).append("]\r\n");
        result.append(key).append("=").append(value_text).append("\r\n");
    }
    return result;
}

}  // namespace

std::optional<std::string> WithIniInteger(std::string_view text, std::string_view section, std::string_view key,
                                          int value)
{
    char digits[16];
    const auto converted = std::to_chars(digits, digits + sizeof digits, value);
    return with_value(text, section, key, std::string_view(digits, static_cast<std::size_t>(converted.ptr - digits)));
}

std::optional<std::string> WithIniString(std::string_view text, std::string_view section, std::string_view key,
                                         std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    // Always quoted: the reader trims blanks and takes off one pair of
    // quotes, so any value, blanks or quotes at its ends included, reads
    // back as it was.
    std::string quoted = "\"";
    quoted.append(value).append("\"");
    return with_value(text, section, key, quoted);
}

}  // namespace twnalo
