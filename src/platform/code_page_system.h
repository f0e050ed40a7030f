#pragma once
// The part of code_page.h that each system does its own way: the conversion
// of a code page's bytes to UTF-8 (iconv on POSIX, MultiByteToWideChar on
// Windows), in code_page_posix.cpp and code_page_windows.cpp. Included by
// code_page*.cpp only.

#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

// bytes of the character set from_code in UTF-8, each byte that begins no
// valid character replaced by U+FFFD and the conversion going on after it;
// nullopt when the system does not know the character set.
std::optional<std::string> SystemToUtf8(std::string_view bytes, const char* from_code);

// SystemToUtf8(bytes, "CP932"), as fast as the system allows.
std::optional<std::string> SystemCp932ToUtf8(std::string_view bytes);

// Cp932FromUtf8 for well-formed utf8.
std::optional<std::string> SystemCp932FromUtf8(std::string_view utf8);

// True when the pair of a lead byte (IsCp932LeadByte) and trail is a
// character of code page 932 as the system converts it.
bool SystemCp932PairIsCharacter(unsigned char lead, unsigned char trail);

}  // namespace twnalo
