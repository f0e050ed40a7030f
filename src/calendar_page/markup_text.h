#pragma once
// Text of a rule file, which is often someone else's, made safe inside HTML
// and XML (SVG): markup characters as references, and what neither may hold
// (control characters, bytes that are no UTF-8, noncharacters such as
// U+FFFE) as U+FFFD, so that a name can neither add markup nor make the
// document invalid.

#include <string>
#include <string_view>

namespace twnalo {

// Appends utf8 to out as the content of an element or a quoted attribute
// value: & < > " and ' as character references, a control character (C0
// but none kept, DEL, C1), a byte that begins no well-formed UTF-8 sequence
// and a noncharacter each as U+FFFD.
void AppendMarkupText(std::string& out, std::string_view utf8);

// AppendMarkupText to an empty text.
std::string MarkupText(std::string_view utf8);

}  // namespace twnalo
