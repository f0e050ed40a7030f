#pragma once
// A text as nalo's text output shows it, its rows and its messages alike.

#include <string>
#include <string_view>

namespace twnalo {

// text (a name or a line of a rule file, a path, an argument) as text
// output shows it: every control character escaped ("\\t", "\\n", "\\r",
// "\\x1b"; a C1 control as "\\u009b"), so that no byte of a rule file, which
// is often someone else's, nor of a name typed or pasted, drives the terminal
// or breaks a tab-separated row or a one-line message. A byte that is no part
// of well-formed UTF-8 (a path or an argument need not be) is escaped as
// "\\x9b" too: a terminal of an 8-bit character set reads some as C1
// controls. The rest stays as it is.
std::string ShownText(std::string_view text);

// ShownText(text) appended to shown.
void AppendShownText(std::string& shown, std::string_view text);

}  // namespace twnalo
