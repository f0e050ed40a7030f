// TWNalo.exe: the window that lists the national holidays of Japan for a
// year, on Windows.

#include "platform/app_assert.h"
#include "platform/message_box.h"
#include "platform/standard_streams.h"
#include "window/error_report.h"
#include "win32/choice_box.h"
#include "win32/main_form.h"
#include "words/words.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command)
{
    twnalo::HoldStandardStreamsOpen();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    twnalo::SetMessageBoxHandler(twnalo::ShowSystemMessageBox);
    twnalo::SetChoiceBoxHandler(twnalo::AskChoiceWithTaskDialog);
    twnalo::SetAssertionReporter(twnalo::ReportAssertionInABox);
    // Before the window exists: boxes shown while it is created carry it too.
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);

    twnalo::RunReportingErrors([show_command] {
        twnalo::TfrmTWHoliday form;
        twnalo::frmTWHoliday = &form;
        form.Show(show_command);
        twnalo::RunMessageLoop(form);
        twnalo::frmTWHoliday = nullptr;
    });
    return 0;
}
