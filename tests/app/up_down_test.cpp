#include "app/up_down.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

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
    const Case cases[] = {{2025, "2025"}, {2150, "2099"}, {1850, "1900"}, {-1, "1900"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        YearRow row;
        row.arrows->setPosition(c.set);
        EXPECT_EQ(row.arrows->position(), c.set);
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
        QSignalSpy changes(row.edit, &QLineEdit::textChanged);
        QTest::keyClick(row.edit, c.key);
        QTest::mouseClick(c.key == Qt::Key_Up ? row.arrows->upButton() : row.arrows->downButton(), Qt::LeftButton);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(row.arrows->position(), c.start);
    }
}

TEST(UpDownTest, TextThatIsNoYearOfTheRangeReportsTheLastYearThatWas)
{
    const char* const texts[] = {"", "20", "1899", "2100", "0", "+2003", " 2003", "2003 ", "12345678901"};
    YearRow row;
    row.Show();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        row.edit->setText(QStringLiteral("2003"));
        row.edit->setText(QString::fromLatin1(text));
        EXPECT_EQ(row.arrows->position(), 2003);
    }
    row.edit->setText(QStringLiteral("1999"));
    EXPECT_EQ(row.arrows->position(), 1999);
}

TEST(UpDownTest, WritesPlainDigitsUnderAnyLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "2.000" with separators
    YearRow row;
    row.arrows->setPosition(1999);
    row.Show();
    QTest::keyClick(row.edit, Qt::Key_Up);
    EXPECT_EQ(row.edit->text(), "2000");
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace twnalo
