#pragma once
// The application's error report, and the guard through which the window
// toolkit enters every handler of the window.
//
// Neither Qt nor a Win32 window procedure gives defined behaviour to an
// exception that leaves an event handler, a slot or a callback, so no
// exception may reach them: an Exception is reported here and the program
// carries on.

#include <string>
#include <utility>

#include "platform/exception.h"

namespace twnalo {

// Shows the error's message, with a full stop added when its last byte sorts
// after ".", captioned with the application title, with the error icon and
// one OK button (through ShowAppMessage's box).
void ShowErrorReport(const Exception& error);

// The window programs' assertion reporter (SetAssertionReporter): the text on
// standard error, as the box may never be seen when the program was started
// without a desktop to show it on, then in ShowAppMessage's box with the
// error icon.
void ReportAssertionInABox(const std::string& text);

// Runs handler; an Exception that leaves it goes to the error report and
// the answer is false. Any other exception ends the program (noexcept), as
// one would that left the entry point.
template <class Handler>
bool RunReportingErrors(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const Exception& error) {
        ShowErrorReport(error);
        return false;
    }
}

}  // namespace twnalo
