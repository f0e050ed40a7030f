/*
 * Puts error texts before the user in a message box, an assertion's text going to standard error
 * first.
 */
#include "window/error_report.h"

#include "platform/console.h"
#include "platform/message_box.h"

namespace twnalo {

void ShowErrorReport(const Exception& error)
{
    ShowAppMessage(ErrorReportText(error.Message()).c_str(), MB_ICONERROR);
}

void ReportAssertionInABox(const std::string& text)
{
    WriteErrorLine(text);
    ShowAppMessage(text.c_str(), MB_ICONERROR);
}

}  // namespace twnalo
