// Shows the main window on the X display (Xvfb, under scripts/screenshot.sh)
// and writes a PNG of what the screen shows where the window is, for the
// README. The window reads the holiday file from a copy in a folder of its
// own, so no settings file of a real run is read or written.
//
//   twnalo_screenshot <Nalo_ja.csv> <out.png> [year [row]]
//
// With a row (from 0), the picture shows that row's menu, as the menu key
// opens it, over the window.

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>

#include "app/main_form.h"
#include "platform/message_box.h"
#include "platform/places.h"
#include "words/words.h"

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s <Nalo_ja.csv> <out.png> [year [row]]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);

    const QTemporaryDir folder;
    std::error_code error;
    std::filesystem::copy_file(argv[1], folder.filePath(QStringLiteral("Nalo_ja.csv")).toStdString(), error);
    if (!folder.isValid() || error) {
        std::fprintf(stderr, "cannot copy %s into a temporary folder\n", argv[1]);
        return 1;
    }
    twnalo::SetAppExecutablePath(folder.filePath(QStringLiteral("TWNalo")).toStdString());

    twnalo::TfrmTWHoliday form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    // Under a window manager the frame comes a moment after the window.
    if (!QTest::qWaitFor([&form] { return form.frameGeometry() != form.geometry(); }, 5000)) {
        std::fprintf(stderr, "no window manager framed the window\n");
    }
    if (argc >= 4) {
        form.edtYear->setText(QString::fromLocal8Bit(argv[3]));
    }
    QTest::qWait(300);  // let the list and its header paint
    QRect shown = form.frameGeometry();
    if (argc == 5) {
        QTreeWidgetItem* row = form.lvHoliday->topLevelItem(QString::fromLocal8Bit(argv[4]).toInt());
        if (row == nullptr) {
            std::fprintf(stderr, "the list has no row %s\n", argv[4]);
            return 1;
        }
        form.lvHoliday->setCurrentItem(row);
        QTest::keyClick(form.lvHoliday, Qt::Key_Menu);
        QWidget* menu = QApplication::activePopupWidget();
        if (menu == nullptr) {
            std::fprintf(stderr, "the row's menu did not open\n");
            return 1;
        }
        QTest::qWait(300);
        shown = shown.united(menu->frameGeometry());
    }

    // At the window's own size the two columns fit the list: no horizontal
    // scroll bar, under a real window manager's frame too, with the
    // vertical one or without it.
    const QScrollBar* across = form.lvHoliday->horizontalScrollBar();
    const QScrollBar* down = form.lvHoliday->verticalScrollBar();
    std::printf("window %dx%d, list %d wide (inside %d), columns %d + %d, vertical scroll bar %d wide, "
                "horizontal scroll bar %s\n",
                form.frameGeometry().width(), form.frameGeometry().height(), form.lvHoliday->width(),
                form.lvHoliday->viewport()->width(), form.lvHoliday->columnWidth(0), form.lvHoliday->columnWidth(1),
                down->isVisible() ? down->width() : 0, across->isVisible() ? "shown" : "hidden");

    const QPixmap shot = form.screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    if (!shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
