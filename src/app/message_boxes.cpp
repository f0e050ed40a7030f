#include "app/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/app_assert.h"
#include "platform/console.h"
#include "platform/message_box.h"
#include "window/error_report.h"

namespace twnalo {
namespace {

QMessageBox::Icon icon_for(std::uint32_t flags)
{
    switch (flags & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

void ShowQtMessageBox(const std::string& text, const std::string& caption, std::uint32_t flags)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // Before the application object exists, or after it is gone.
        WriteErrorLine(text);
        return;
    }
    QMessageBox box(icon_for(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // A path in the text must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void InstallWindowMessageBoxes()
{
    SetMessageBoxHandler(ShowQtMessageBox);
    SetAssertionReporter(ReportAssertionInABox);
}

}  // namespace twnalo
