/*
 * Drives a TUpDown tied to a line edit and checks that its position and the edit's text follow
 * each other. Tests set up a YearRow, show it, then act through keys, clicks, the wheel or the
 * text itself and compare both sides. Showing the row matters: before it, a position is stored
 * without reaching the edit. The digit test stands apart and compares DecimalDigitValue with Qt's
 * own data.
 */
#include "app/up_down.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "window/year_text.h"

namespace twnalo {
namespace {

// A year field with its arrows in a window of their own.
struct YearRow {
    YearRow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(arrows);
        arrows->setAssociate(edit);
        arrows->setRange(1900, 2099);
        arrows->setPosition(2001);
    }
    void Show()
    {
        // A failed ASSERT here leaves only Show; the calling test goes on.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declared before the two children, whose initializers take its address as their parent; as
    // the parent it also deletes them.
    QWidget window;
    QLineEdit* edit = new QLineEdit(QStringLiteral("2001"), &window);
    TUpDown* arrows = new TUpDown(&window);
};

TEST(UpDownTest, PositionIsOnlyStoredUntilFirstShownThenBroughtIntoRange)
{
    struct Case {
        int set;
        const char* shown;
    };
    // 2150 is above the range and ends at 2099; 1850 and -1 are below it and end at 1900.
    const Case cases[] = {{2025, "2025"}, {2150, "2099"}, {1850, "1900"}, {-1, "1900"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        YearRow row;
        row.arrows->setPosition(c.set);
        EXPECT_EQ(row.arrows->position(), c.set);
        // Still the text the edit was built with, whatever position was set.
        EXPECT_EQ(row.edit->text(), "2001");
        row.Show();
        EXPECT_EQ(row.edit->text(), c.shown);
        EXPECT_EQ(row.arrows->position(), row.edit->text().toInt());
    }
}

TEST(UpDownTest, StepsStopAtTheEndsWithoutTouchingTheText)
{
    struct Case {
        int start;
        Qt::Key key;
    };
    const Case cases[] = {{2099, Qt::Key_Up}, {1900, Qt::Key_Down}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        YearRow row;
        row.arrows->setPosition(c.start);
        row.Show();
        // Made after Show, so that the first writing of the position into the edit is not counted.
        QSignalSpy changes(row.edit, &QLineEdit::textChanged);
        QTest::keyClick(row.edit, c.key);
        QTest::mouseClick(c.key == Qt::Key_Up ? row.arrows->upButton() : row.arrows->downButton(), Qt::LeftButton);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(row.arrows->position(), c.start);
    }
}

TEST(UpDownTest, TextThatIsNoYearOfTheRangeReportsTheLastYearThatWas)
{
    // Besides short and out-of-range numbers, these hold forms a lenient parser would take as
    // 2003, with a sign or a space, and a number too large for a 32-bit int.
    const char* const texts[] = {"", "20", "1899", "2100", "0", "+2003", " 2003", "2003 ", "12345678901"};
    YearRow row;
    row.Show();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Puts the position back to 2003 each time, so every text is judged from the same last
        // good year.
        row.edit->setText(QStringLiteral("2003"));
        row.edit->setText(QString::fromLatin1(text));
        EXPECT_EQ(row.arrows->position(), 2003);
    }
    row.edit->setText(QStringLiteral("1999"));
    EXPECT_EQ(row.arrows->position(), 1999);
}

TEST(UpDownTest, DigitsOfOtherScriptsAreTakenAndShownInAscii)
{
    struct Case {
        QString text;
        const char* shown;
        int position;  // after 2003
    };
    // Digits are rewritten even where the year is refused: the full-width 2100 shows as ASCII
    // 2100, while the position stays at 2003.
    const Case cases[] = {
        {QStringLiteral("２０１９"), "2019", 2019},
        {QStringLiteral("２１００"), "2100", 2003},
        {QStringLiteral("１９"), "19", 2003},
        {QStringLiteral("\u0661\u0669\u0669\u0669"), "1999", 1999},
    };
    YearRow row;
    row.Show();
    // What the edit shows each time the control says a change is taken.
    QStringList taken;
    QObject::connect(row.arrows, &TUpDown::associateTextTaken, row.arrows,
                     [&] { taken.append(row.edit->text()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        row.edit->setText(QStringLiteral("2003"));
        // The reset to 2003 is itself a change that gets taken, so its entry is dropped before the
        // text under test goes in.
        taken.clear();
        QSignalSpy changes(row.edit, &QLineEdit::textChanged);
        row.edit->setText(c.text);
        EXPECT_EQ(row.edit->text(), c.shown);
        EXPECT_EQ(row.arrows->position(), c.position);
        // One change is the setText above, the other the rewrite to ASCII made inside it. An
        // ASSERT, since front() below needs a non-empty list.
        ASSERT_EQ(changes.count(), 2);
        // The change to ASCII digits, made inside the first, reaches later
        // readers of the edit before the first does, which is stale by then:
        // hence the one signal that a change is taken, once, in ASCII.
        EXPECT_EQ(changes.front().front().toString(), c.shown);
        EXPECT_EQ(taken, QStringList{QString::fromLatin1(c.shown)});
    }
    row.edit->setText(QStringLiteral("2003"));
    taken.clear();
    row.edit->setText(QStringLiteral("2019"));
    EXPECT_EQ(taken, QStringList{QStringLiteral("2019")}) << "ASCII digits, taken as they are";
}

TEST(UpDownTest, WheelStepsAsTheArrowsDo)
{
    struct Case {
        const char* what;
        bool over_arrows;
        int delta;
        int position;  // after 2003
    };
    // A delta of 120 is one notch of a common wheel and moves one year; 40 is a third of a notch
    // and moves nothing.
    const Case cases[] = {
        {"up over the edit", false, 120, 2004},
        {"down over the edit", false, -120, 2002},
        {"up over the arrows", true, 120, 2004},
        {"down over the arrows", true, -120, 2002},
        {"a small turn", false, 40, 2003},
        {"sideways", false, 0, 2003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new row for each case, so no part of a turn can carry over into the next.
        YearRow row;
        row.arrows->setPosition(2003);
        row.Show();
        // Both turns over the arrows land on the down button, so the 2004 of the upward one shows
        // that the wheel's direction decides, not the button under it.
        QWidget* under = c.over_arrows ? static_cast<QWidget*>(row.arrows->downButton()) : row.edit;
        const QPointF at = QRectF(under->rect()).center();
        QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
        EXPECT_EQ(row.arrows->position(), c.position);
        EXPECT_EQ(row.edit->text(), QString::number(c.position));
    }
}

// The window logic's digits are the ones Qt's Unicode data calls decimal.
TEST(UpDownTest, LogicKnowsEveryDigitQtKnows)
{
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar qc(static_cast<char16_t>(c));
        const auto value = DecimalDigitValue(static_cast<char16_t>(c));
        // The two sides must agree on whether the character is a digit and, if it is, on its
        // value.
        if (qc.isDigit() != value.has_value() || (value && *value != qc.digitValue())) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST(UpDownTest, WritesPlainDigitsUnderAnyLocale)
{
    // A default-built QLocale is a copy of the current default, kept to restore it for later
    // tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "2.000" with separators
    YearRow row;
    // One step up from 1999 gives 2000, which has a thousands place for a separator to show in.
    row.arrows->setPosition(1999);
    row.Show();
    QTest::keyClick(row.edit, Qt::Key_Up);
    EXPECT_EQ(row.edit->text(), "2000");
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace twnalo
