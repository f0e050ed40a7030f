/*
 * Shows messages and two-button questions as modal Qt boxes and registers the functions for this
 * as the program's handlers. Both look for the application first, then build a box on the stack
 * and block in its event loop until it closes.
 */
#include "app/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/app_assert.h"
#include "platform/console.h"
#include "platform/message_box.h"
#include "window/error_report.h"

namespace twnalo {
namespace {

QMessageBox::Icon icon_for(std::uint32_t flags)
{
    // Only bits 4 to 7 count: 0x31 masks to 0x30, a warning, while 0x50 matches no case and gets
    // no icon.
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
    // The cast also gives null for a plain QCoreApplication, under which no widget may be created.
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

bool AskQtChoice(const std::string& text, const std::string& caption, std::uint32_t flags, const std::string& accept,
                 const std::string& refuse)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        WriteErrorLine(text);
        return false;
    }
    QMessageBox box(icon_for(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QString::fromStdString(accept), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(QString::fromStdString(refuse), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // The box owns both buttons, so the pointers hold until it is destroyed on return. Esc reports
    // the refuse button, hence false.
    return box.clickedButton() == yes;
}

void InstallWindowMessageBoxes()
{
    // The application is looked up at each call, not here.
    SetMessageBoxHandler(ShowQtMessageBox);
    SetChoiceBoxHandler(AskQtChoice);
    SetAssertionReporter(ReportAssertionInABox);
}

}  // namespace twnalo
