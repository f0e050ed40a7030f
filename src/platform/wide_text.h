#pragma once
// UTF-8, the program's text, to and from UTF-16, the text of Windows' W
// functions. Windows only: the edge where a path, an argument or a line of
// output meets the system.

#include <string>
#include <string_view>

namespace twnalo {

// text in UTF-16; a byte that begins no well-formed UTF-8 sequence becomes
// U+FFFD. Never throws but for lack of memory.
std::wstring WideFromUtf8(std::string_view text);

// text in UTF-8; a lone surrogate becomes U+FFFD. Never throws but for lack
// of memory.
std::string Utf8FromWide(std::wstring_view text);

// path as a full path, as GetFullPathNameW makes it: from the drive or the
// server, "." and ".." taken out. Empty when the system cannot make it.
std::wstring FullWidePath(const std::wstring& path);

// The program's UTF-8 path as the W functions take it: in UTF-16, each
// slash a backslash, and an absolute path too long for MAX_PATH given the
// \\?\ prefix (\\?\UNC\ for \\server\share), with which Windows takes up
// to 32767 characters whatever the system's long-path setting.
std::wstring WidePathFromUtf8(std::string_view path);

}  // namespace twnalo
