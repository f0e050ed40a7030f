#pragma once
// Where nalo's commands write: rows and answers to standard output, messages
// through the message box (a line on standard error).

#include <string>
#include <string_view>

namespace twnalo::cli {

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
