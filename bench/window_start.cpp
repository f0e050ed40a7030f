// The window program's start up to its first shown window, as one process:
// the entry point's steps, then the window shown and the events processed
// until the platform has exposed it, and out. Timed from outside over many
// runs (scripts/bench.sh runs it under hyperfine on the offscreen platform).

#include <QApplication>
#include <QTest>

#include "app/main_form.h"
#include "app/message_boxes.h"
#include "platform/message_box.h"
#include "words/words.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TWNalo"));
    twnalo::InstallWindowMessageBoxes();
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);

    twnalo::TfrmTWHoliday form;
    form.show();
    // Exit status 1 when the window never came up: the timing is then void.
    return QTest::qWaitForWindowExposed(&form) ? 0 : 1;
}
