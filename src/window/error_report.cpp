#include "window/error_report.h"

#include "platform/message_box.h"

namespace twnalo {

void ShowErrorReport(const Exception& error)
{
    ShowAppMessage(ErrorReportText(error.Message()).c_str(), MB_ICONERROR);
}

}  // namespace twnalo
