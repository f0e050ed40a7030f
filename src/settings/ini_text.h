#pragma once
// The INI text of the settings file: integers and texts under section and key, with
// the rules of the Windows private-profile functions, read and edited in
// memory. TIniFile (settings/ini_file.h) moves the text to and from the file.
//
// Text rules: CR LF, LF or CR ends a line; lines are trimmed of blanks
// (space, tab); "[" starts a section header whose name runs to its last "]";
// ";" starts a comment line; any other line with "=" is a key line, split at
// its first "="; a value in one pair of matching quotes (' or ") loses them.
// Names match ignoring ASCII case, the double-byte characters of code page
// 932 exactly. Only the first section of a name, and its first key of a
// name, count.

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// The integer a settings value stands for: after blanks, an optional sign and
// decimal digits, or hexadecimal digits after "0x", "0X", "$", "x" or "X".
// Empty for any other text and for a value outside [-2^31, 2^31 - 1].
std::optional<int> ParseIniInteger(std::string_view value);

// The integer under key in section of the INI text, or default_value when
// the section, the key or a valid number is missing.
int ReadIniInteger(std::string_view text, std::string_view section, std::string_view key, int default_value);

// The INI text with value, in decimal, under key in section: an existing
// key's value is replaced in place, a missing key goes after the last key
// line of its section, a missing section goes at the end as "[section]" with
// the key below it. New lines end in CR LF; every other byte stays. Empty
// when a name could not be read back (empty, blanks at either end, a line
// end; for a section the first byte of a double-byte character last, which
// would take the "]" for its second byte; for a key "=" anywhere or ";" or
// "[" first).
std::optional<std::string> WithIniInteger(std::string_view text, std::string_view section, std::string_view key,
                                          int value);

// The text under key in section, without the quotes around it; nullopt
// when the section or the key is missing.
std::optional<std::string> ReadIniString(std::string_view text, std::string_view section, std::string_view key);

// The INI text with value under key in section, in double quotes, placed as
// WithIniInteger places a number. Empty as WithIniInteger, and for a value
// that holds a line end. The bytes of value are written as they are.
std::optional<std::string> WithIniString(std::string_view text, std::string_view section, std::string_view key,
                                         std::string_view value);

}  // namespace twnalo
