#pragma once
// Where nalo's commands write: rows and answers to standard output, messages
// through the message box (a line on standard error).

#include <string>
#include <string_view>

namespace twnalo::cli {

// utf8 (a name or a line of a rule file) as text output shows it: every
// control character escaped ("\\t", "\\n", "\\r", "\\x1b"; a C1 control
// as "\\u009b"), so that no byte of a rule file, which is often someone
// else's, drives the terminal or breaks a tab-separated row. The rest stays
// as it is; the names are valid UTF-8 already (U+FFFD where the file's were
// not).
std::string ShownText(std::string_view utf8);

// Writes text to standard output as it is.
void WriteOut(std::string_view text);

// Reports text as the listing reports its messages (ShowAppMessage with the
// error icon).
void Report(const std::string& text);

// Flushes standard output and returns the exit status: kExitError when
// errors were reported or standard output could not be written (which is
// reported), else kExitOk when the answer is yes, kExitNo when it is no.
int Finish(bool yes, int errors = 0);

}  // namespace twnalo::cli
