#pragma once
// A byte string that holds a file path and can find its file name and
// extension and replace either.
//
// Where a path's directory part ends is a matter of the platform's rules,
// given as a rules type (below): the separator bytes, whether a drive mark
// (the colon) ends the directory part of a path that holds no separator, and
// which bytes begin a double-byte character. The search for a separator walks
// the text character by character, so the second byte of a double-byte
// character (0x5C in the code page 932 character 0x95 0x5C) is never taken
// for a separator. The full stop of an extension is searched byte by byte.
// Positions and lengths count bytes; "not found" is std::string::npos.
//
// A path holds no zero byte; the character search ends at the first one.
//
// The program cuts its own paths with platform/path_parts.h, one rule on
// both systems; nothing in the program uses this type, which keeps the names and the
// rules of code page 932 paths that the window's design gives. The Windows
// rules (the backslash, and the colon of a drive) cannot serve a POSIX
// path, in which both are bytes of a name ("a\b:c" is one file's name):
// they are for Windows paths alone, and path_string on POSIX takes
// PosixPathRules.

#include <string>

#include "platform/code_page.h"

namespace twnalo {

// Windows rules with the lead bytes of code page 932 (Shift JIS), the ANSI
// code page of the program's users. The set is fixed at compile time rather
// than asked of the system, so it is one set for the whole run by design.
struct WindowsCp932PathRules {
    static constexpr char separator = '\\';
    static constexpr char other_separator = separator;  // the slash is a plain byte here
    static constexpr bool has_drive_mark = true;
    static constexpr bool is_lead_byte(unsigned char b) { return IsCp932LeadByte(b); }
};

// Windows rules under a code page with one byte per character: no lead bytes,
// so the search runs byte by byte.
struct WindowsSingleBytePathRules {
    static constexpr char separator = '\\';
    static constexpr char other_separator = separator;
    static constexpr bool has_drive_mark = true;
    static constexpr bool is_lead_byte(unsigned char) { return false; }
};

// POSIX rules: the slash, no drive mark and no lead bytes. File names are
// UTF-8, where a byte below 0x80 never stands inside a longer character, so a
// byte-by-byte search finds every slash and only slashes.
struct PosixPathRules {
    static constexpr char separator = '/';
    static constexpr char other_separator = separator;
    static constexpr bool has_drive_mark = false;
    static constexpr bool is_lead_byte(unsigned char) { return false; }
};

// Windows rules for the program's own paths, which are UTF-8 inside the
// program (the W functions get them as UTF-16): the backslash and the slash
// both separate, a drive mark ends the directory part of "C:name", and a
// UNC name (\\server\share\) is a directory part like any other. No byte of
// a longer UTF-8 character is below 0x80, so no character is ever cut, and a
// name whose code page 932 bytes end in 0x5C (表, ソ, 能) is a name like any
// other.
struct WindowsUtf8PathRules {
    static constexpr char separator = '\\';
    static constexpr char other_separator = '/';
    static constexpr bool has_drive_mark = true;
    static constexpr bool is_lead_byte(unsigned char) { return false; }
};

#ifdef _WIN32
using NativePathRules = WindowsUtf8PathRules;
#else
using NativePathRules = PosixPathRules;
#endif

// A std::string with path operations under Rules. It adds no data and no
// virtual functions, so it may be handled as the string it is. Instantiated
// for the four rules types above only.
template <class Rules>
class basic_path_string : public std::string {
public:
    // Copies the zero-terminated text psz (not null; asserted).
    explicit basic_path_string(const char* psz);

    // Position of the last c (0x01 to 0x7F; asserted) that stands as a
    // character of its own, not as the second byte of a double-byte
    // character; npos when there is none. A lead byte that is the last byte
    // ends the search, and a c before it still counts.
    size_type rfind_mbchar(char c) const;

    // Position at which the file name begins: after the last separator (of
    // either kind, where the rules have two), else
    // (with a drive mark) after the last colon, else 0. Never npos.
    size_type file_name_pos() const;

    // True when the file name holds a full stop after its first byte; a name
    // that ends in a full stop carries the empty extension. Never fails.
    bool has_extension() const;

    // Replaces the extension by ext (given without its full stop), or appends
    // a full stop and ext when there is none; returns *this. Throws only what
    // std::string throws when it cannot grow.
    basic_path_string& replace_extension(const std::string& ext);

    // Replaces the file name by name, keeping the directory part with its
    // final separator; returns *this. Throws only what std::string throws
    // when it cannot grow.
    basic_path_string& replace_file_name(const std::string& name);

private:
    size_type find_mbchar(char c, size_type from) const;
};

extern template class basic_path_string<WindowsCp932PathRules>;
extern template class basic_path_string<WindowsSingleBytePathRules>;
extern template class basic_path_string<PosixPathRules>;
extern template class basic_path_string<WindowsUtf8PathRules>;

// The program's path type: the rules of the platform it runs on.
using path_string = basic_path_string<NativePathRules>;

}  // namespace twnalo
