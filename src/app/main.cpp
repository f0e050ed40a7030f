// TWNalo: the window that lists the national holidays of Japan for a year.

#include <QApplication>

#include "window/error_report.h"
#include "app/main_form.h"
#include "app/message_boxes.h"
#include "app/qt_translations.h"
#include "platform/message_box.h"
#include "platform/standard_streams.h"
#include "words/words.h"

int main(int argc, char* argv[])
{
    twnalo::HoldStandardStreamsOpen();  // before Qt opens its first file
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TWNalo"));
    QApplication::setDesktopFileName(QStringLiteral(TWNALO_APP_ID));
    twnalo::InstallQtTranslations();
    twnalo::InstallWindowMessageBoxes();
    // Before the window exists: boxes shown while it is created carry it too.
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);

    twnalo::RunReportingErrors([] {
        twnalo::TfrmTWHoliday form;
        twnalo::frmTWHoliday = &form;
        form.show();
        QApplication::exec();
        twnalo::frmTWHoliday = nullptr;
    });
    return 0;
}
