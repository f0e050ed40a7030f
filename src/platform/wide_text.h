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

}  // namespace twnalo
