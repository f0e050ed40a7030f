/*
 * Shows message boxes and checks what reaches the user. The first test goes through
 * ShowAndDismiss, which queues a callback, opens the box and returns a snapshot taken while the
 * box was up. The second runs in a child process, where a replacement handler prints the box to
 * stderr and the process must then end with exit code 3.
 */
#include "app/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/message_box.h"
#include "words/words.h"

namespace twnalo {
namespace {

struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
};

// Shows the box and, from inside its modal loop, records what it shows and
// presses its OK button.
SeenBox ShowAndDismiss(const std::string& text, std::uint32_t flags)
{
    SeenBox seen;
    // Queued before the box opens, because ShowQtMessageBox blocks in its modal loop and that loop
    // is what runs the callback.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no modal message box";
            return;
        }
        // Copied before the click, while the box is still open.
        seen = {box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                static_cast<int>(box->buttons().size()), box->isModal()};
        box->button(QMessageBox::Ok)->click();
    });
    ShowQtMessageBox(text, "Tarnwick/Holiday Ver.1.0", flags);
    return seen;
}

TEST(MessageBoxesTest, ShowsTextUnderTheCaptionWithTheIconOfTheFlagsAndOneOk)
{
    struct Case {
        std::uint32_t flags;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {{0x10, QMessageBox::Critical}, {0x30, QMessageBox::Warning}, {0x00, QMessageBox::NoIcon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // A path with "<" must show as it is, not as markup.
        const SeenBox seen = ShowAndDismiss("/tmp/<b>x</b>/TWNalo.ini に書き込めません.", c.flags);
        EXPECT_EQ(seen.title, "Tarnwick/Holiday Ver.1.0");
        EXPECT_EQ(seen.text, "/tmp/<b>x</b>/TWNalo.ini に書き込めません.");
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.modal);
    }
}

TEST(MessageBoxesDeathTest, AssertionTextGoesThroughTheReplaceableBox)
{
    // The threadsafe style starts the test program afresh for the child instead of only forking it
    // in its current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            InstallWindowMessageBoxes();
            SetApplicationTitle(kApplicationTitle);
            SetMessageBoxHandler([](const std::string& text, const std::string& caption, std::uint32_t flags) {
                // EXPECT_EXIT matches its pattern against stderr, so the box is printed there; %#x
                // turns 16 into the 0x10 of the pattern.
                std::fprintf(stderr, "box(%s, %#x): %s\n", caption.c_str(), static_cast<unsigned>(flags),
                             text.c_str());
            });
            ShowAppMessage(nullptr, MB_ICONERROR);
        },
        testing::ExitedWithCode(3),
        "box\\(Tarnwick/Holiday Ver.1.0, 0x10\\): Assertion failed: pszMessage != NULL, file TWNaloApp, line "
        "[0-9]+");
}

}  // namespace
}  // namespace twnalo
