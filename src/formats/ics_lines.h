#pragma once
// The two rules that every iCalendar content line of ics_format follows,
// in a header of their own so that their tests reach each rule's edges
// without making an event around it.

#include <string>
#include <string_view>

namespace twnalo {

// Appends text (UTF-8) to s as an iCalendar TEXT value: backslash,
// semicolon and comma escaped with a backslash, LF as "\n"; a CR or another control character
// (which TEXT may not hold; TAB may) becomes U+FFFD.
void AppendIcsText(std::string& s, std::string_view text);

// Appends one content line (UTF-8, without its line end) to folded, as
// RFC 5545 wants: no line longer than 75 octets, each continuation line begun with a space,
// never a UTF-8 character split; CR LF after every line.
void AppendFoldedIcsLine(std::string& folded, std::string_view line);

}  // namespace twnalo
