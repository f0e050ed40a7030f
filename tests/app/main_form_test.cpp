#include "app/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/settings_file.h"
#include "app/up_down.h"
#include "platform/message_box.h"
#include "platform/places.h"
#include "support/temp_dir.h"
#include "support/window_cases.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;  // TempDir, the names and the year field's cases

// The window works beside the executable path, and the settings file's path
// is fixed at its first use: one folder serves the whole test process, and
// every test starts with it empty.
struct AppFolder {
    AppFolder()
    {
        SetAppExecutablePath((dir.path() / "TWNalo").string());
        // Should the settings ever go to the user's folder, not the real one.
        setenv("XDG_CONFIG_HOME", (dir.path() / "user-config").c_str(), 1);
    }
    const TempDir dir{"twnalo-app"};
};

const fs::path& Folder()
{
    static const AppFolder folder;
    return folder.dir.path();
}

fs::path HolidayFile() { return Folder() / "Nalo_ja.csv"; }
fs::path SettingsFile() { return Folder() / "TWNalo.ini"; }




struct Message {
    std::string text;
    std::string caption;
    std::uint32_t flags;
};

using Row = std::pair<std::string, std::string>;

std::vector<Row> Rows(const TfrmTWHoliday& form)
{
    std::vector<Row> rows;
    for (int i = 0; i < form.lvHoliday->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = form.lvHoliday->topLevelItem(i);
        rows.emplace_back(item->text(0).toStdString(), item->text(1).toStdString());
    }
    return rows;
}

// The year of the listed rows, from the first row's date text; 0 for none.
int ListedYear(const TfrmTWHoliday& form)
{
    const auto rows = Rows(form);
    return rows.empty() ? 0 : std::stoi(rows.front().first.substr(0, 4));
}

int ClockYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

class MainFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(Folder())) {
            fs::remove_all(entry.path());
        }
        // The settings file's place is chosen at its first use in a run;
        // chosen here, with the folder empty, it is the file beside the
        // program in every test, whichever test runs first.
        ASSERT_EQ(GetIniFile().FileName(), SettingsFile().string());
        SetApplicationTitle(kApplicationTitle);
        previous_handler_ = SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption, std::uint32_t flags) {
                messages_.push_back({text, caption, flags});
            });
    }

    void TearDown() override { SetMessageBoxHandler(std::move(previous_handler_)); }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : messages_) {
            texts.push_back(message.text);
        }
        return texts;
    }

    static void Show(TfrmTWHoliday& form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    static void TypeYear(TfrmTWHoliday& form, const char* text)
    {
        form.edtYear->selectAll();
        QTest::keyClick(form.edtYear, Qt::Key_Delete);
        TypeKeys(form.edtYear, QString::fromUtf8(text));
    }

    // Each character as one key press, full-width ones as an input method
    // hands them to the field: with no key of their own.
    static void TypeKeys(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(widget, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // One turn of the mouse wheel over widget, in eighths of a degree.
    static void TurnWheel(QWidget* widget, int delta)
    {
        const QPointF at = QRectF(widget->rect()).center();
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    std::vector<Message> messages_;

private:
    MessageBoxHandler previous_handler_;
};

// --- start and listing -----------------------------------------------------

TEST_F(MainFormTest, ListsTheClockYearAtCreationAndShowsItOnceShown)
{
    WriteFileBytes(HolidayFile(), "# the rules\r\n" + kGanjitsu + ",1,d1,1949,\r\n" + kSeijin + ",1,w2d2,2000,\r\n");
    const int before = ClockYear();
    TfrmTWHoliday form;
    const int after = ClockYear();

    const int year = ListedYear(form);
    EXPECT_TRUE(year == before || year == after) << year;
    EXPECT_EQ(form.lvHoliday->topLevelItemCount(), 2);
    EXPECT_EQ(form.edtYear->text(), "2001") << "the year field is written only when the window is shown";

    Show(form);
    EXPECT_EQ(form.edtYear->text(), QString::number(year));
    EXPECT_EQ(ListedYear(form), year);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(QApplication::focusWidget(), form.lvHoliday);
}

TEST_F(MainFormTest, ListsRowsInFileOrderWithDateTextAndConvertedNames)
{
    WriteFileBytes(HolidayFile(), kShunbun + ",3,eqx,1949,\n" + kGanjitsu + ",1,d1,1949,\n" + kSeijin + ",1,w2d2,2000,\n");
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2003");

    const std::vector<Row> expected = {
        {"2003/03/21(金)", "春分の日"},
        {"2003/01/01(水)", "元日"},
        {"2003/01/13(月)", "成人の日"},
    };
    EXPECT_EQ(Rows(form), expected);
    EXPECT_EQ(form.lvHoliday->headerItem()->text(0), "日付");
    EXPECT_EQ(form.lvHoliday->headerItem()->text(1), "祝日");
}

TEST_F(MainFormTest, RowsTellTheirRuleAndReasonInATooltip)
{
    WriteFileBytes(HolidayFile(), "# rules\r\n" + kKenpo + ",5,d3,1949,\r\n" + kMidori + ",5,d4,2007,\r\n" + kKodomo +
                                 ",5,d5,1949,\r\n" + kFurikae + ",5,d6,2026,2026,Substitute Holiday\r\n");
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2026");
    ASSERT_EQ(form.lvHoliday->topLevelItemCount(), 4);

    const QString fixedDay = QStringLiteral("Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,\n5月3日、1949年から毎年");
    const QString substitute = QStringLiteral(
        "Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday\n5月6日、2026年のみ\n"
        "憲法記念日 (5月3日 日曜日) の振替休日");
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(form.lvHoliday->topLevelItem(0)->toolTip(column), fixedDay);
        EXPECT_EQ(form.lvHoliday->topLevelItem(3)->toolTip(column), substitute);
    }

    // Resting the pointer on the row shows it.
    const QTreeWidgetItem* row = form.lvHoliday->topLevelItem(3);
    const QPoint at = form.lvHoliday->visualItemRect(row).center();
    QHelpEvent help(QEvent::ToolTip, at, form.lvHoliday->viewport()->mapToGlobal(at));
    QApplication::sendEvent(form.lvHoliday->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), substitute);
    QToolTip::hideText();
    EXPECT_TRUE(messages_.empty());
}

// The tooltip's text, for those who do not use a mouse: the menu key or
// Shift+F10 on the current row opens a menu whose first items are its lines.
TEST_F(MainFormTest, ContextKeyShowsTheCurrentRowsReason)
{
    struct Case {
        const char* what;
        int row;  // made current first; -1 for none
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> items;  // none: no menu
    };
    const std::vector<QString> substitute = {QStringLiteral("Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday"),
                                             QStringLiteral("5月6日、2026年のみ"),
                                             QStringLiteral("憲法記念日 (5月3日 日曜日) の振替休日")};
    const std::vector<QString> fixedDay = {QStringLiteral("Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,"),
                                           QStringLiteral("5月3日、1949年から毎年")};
    const Case cases[] = {
        {"menu key", 3, Qt::Key_Menu, Qt::NoModifier, substitute},
        {"Shift+F10", 3, Qt::Key_F10, Qt::ShiftModifier, substitute},
        {"the first row", 0, Qt::Key_Menu, Qt::NoModifier, fixedDay},
        {"F10 alone", 3, Qt::Key_F10, Qt::NoModifier, {}},
        {"no current row", -1, Qt::Key_Menu, Qt::NoModifier, {}},
    };
    WriteFileBytes(HolidayFile(), "# rules\r\n" + kKenpo + ",5,d3,1949,\r\n" + kMidori + ",5,d4,2007,\r\n" + kKodomo +
                                 ",5,d5,1949,\r\n" + kFurikae + ",5,d6,2026,2026,Substitute Holiday\r\n");
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2026");
    ASSERT_EQ(form.lvHoliday->topLevelItemCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.lvHoliday->setCurrentItem(c.row >= 0 ? form.lvHoliday->topLevelItem(c.row) : nullptr);
        QTest::keyClick(form.lvHoliday, c.key, c.modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (c.items.empty()) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->font(), form.lvHoliday->font()) << "the window's font, which has the Japanese glyphs";
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(c.items.size() + 2));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), c.items[i]);
        }
        EXPECT_TRUE(actions[static_cast<qsizetype>(c.items.size())]->isSeparator());
        // Each item but the separator copies the reason, the tooltip's text.
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            SCOPED_TRACE(action->text().toStdString());
            QGuiApplication::clipboard()->clear();
            action->trigger();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), form.lvHoliday->topLevelItem(c.row)->toolTip(0));
        }
        menu->close();
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainFormTest, TypingAndSteppingListTheYearAgain)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const YearFieldCase& c : YearFieldCases()) {
        SCOPED_TRACE(c.what);
        TypeYear(form, "2003");
        for (const YearFieldStep& action : c.actions) {
            const QString text = QString::fromUtf8(action.text);
            switch (action.kind) {
            case kType: TypeYear(form, action.text); break;
            case kTypeOver:
                form.edtYear->selectAll();
                TypeKeys(form.edtYear, text);
                break;
            case kPaste:
                QGuiApplication::clipboard()->setText(text);
                form.edtYear->selectAll();
                QTest::keyClick(form.edtYear, Qt::Key_V, Qt::ControlModifier);
                break;
            case kCommit: {
                form.edtYear->selectAll();
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(form.edtYear, &commit);
                break;
            }
            case kBackspace: QTest::keyClick(form.edtYear, Qt::Key_Backspace); break;
            case kEnter: QTest::keyClick(form.edtYear, Qt::Key_Return); break;
            case kUpKey: QTest::keyClick(form.edtYear, Qt::Key_Up); break;
            case kDownKey: QTest::keyClick(form.edtYear, Qt::Key_Down); break;
            case kUpArrow: QTest::mouseClick(form.udYear->upButton(), Qt::LeftButton); break;
            case kDownArrow: QTest::mouseClick(form.udYear->downButton(), Qt::LeftButton); break;
            case kWheel: TurnWheel(form.edtYear, text.toInt()); break;
            case kWheelArrows: TurnWheel(form.udYear->upButton(), text.toInt()); break;
            }
        }
        EXPECT_EQ(form.edtYear->text().toStdString(), c.field);
        EXPECT_EQ(ListedYear(form), c.listed);
        EXPECT_EQ(form.Year(), c.listed);
    }
    EXPECT_TRUE(messages_.empty());
}

// The field's own menu pastes what Ctrl+V pastes, and offers no Paste for
// text that the field refuses.
TEST_F(MainFormTest, YearFieldsMenuPastesOnlyWhatTheFieldTakes)
{
    struct Case {
        const char* clipboard;
        bool paste;
        const char* field;  // after choosing Paste over the selected year, when it is offered
        int listed;
    };
    const Case cases[] = {
        {"2019", true, "2019", 2019},
        {"２０１９", true, "2019", 2019},
        {"abcd", false, "2003", 2003},
        {"2019年", false, "2003", 2003},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        TypeYear(form, "2003");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        form.edtYear->selectAll();
        const QPoint at = form.edtYear->rect().center();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, at, form.edtYear->mapToGlobal(at));
        QApplication::sendEvent(form.edtYear, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("&Paste"))) {
                paste = action;
            }
        }
        ASSERT_NE(paste, nullptr);
        EXPECT_EQ(paste->isEnabled(), c.paste);
        if (paste->isEnabled()) {
            paste->trigger();
        }
        menu->close();
        EXPECT_EQ(form.edtYear->text().toStdString(), c.field);
        EXPECT_EQ(ListedYear(form), c.listed);
    }
}

TEST_F(MainFormTest, YearFieldShowsAnUnderscoreInEachEmptyPlace)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* text;
        int listed;
    };
    const Case cases[] = {
        {"2003", "2003", "2003", 2003},
        {"20", "20__", "20", 2003},
        {"", "____", "", 2003},
        {"2010", "2010", "2010", 2010},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeYear(form, c.typed);
        EXPECT_EQ(form.edtYear->displayText().toStdString(), c.shown);
        EXPECT_EQ(form.edtYear->text().toStdString(), c.text);
        EXPECT_EQ(ListedYear(form), c.listed);
    }
    QTest::keyClick(form.edtYear, Qt::Key_Up);
    EXPECT_EQ(form.edtYear->displayText(), "2011");
}

// --- the listing's messages and the error report ----------------------------

TEST_F(MainFormTest, MissingFileIsReportedAtCreationAndAgainWhenShown)
{
    TfrmTWHoliday form;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイルが存在しません。");
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);

    Show(form);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, "祝日定義ファイルが存在しません。"));
    EXPECT_EQ(form.lvHoliday->topLevelItemCount(), 0);
}

TEST_F(MainFormTest, MissingFileLeavesTheRowsOfTheYearBefore)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2003");
    fs::remove(HolidayFile());
    messages_.clear();

    QTest::keyClick(form.edtYear, Qt::Key_Up);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"祝日定義ファイルが存在しません。"});
    EXPECT_EQ(ListedYear(form), 2003);
}

TEST_F(MainFormTest, BadLineIsReportedWithItsLineNumberAndTheRestListed)
{
    WriteFileBytes(HolidayFile(), "# one\r\n#two\r\n\r\nno rule here\r\n" + kGanjitsu + ",1,d1,1900,\r\n");
    TfrmTWHoliday form;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "祝日定義ファイル 4 行の祝日定義に誤りがありました。");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    EXPECT_EQ(form.lvHoliday->topLevelItemCount(), 1);
}

TEST_F(MainFormTest, ConversionErrorGoesToTheErrorReportAndKeepsTheRowsBefore)
{
    // Day 31 of April does not exist: the listing ends at line 2.
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + "x,4,d31,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    TfrmTWHoliday form;

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "日付に変換できない値が渡されました.") << "with the report's full stop";
    EXPECT_EQ(messages_[0].caption, "Tarnwick/Holiday Ver.1.0");
    EXPECT_EQ(messages_[0].flags, 0x10u);
    ASSERT_EQ(form.lvHoliday->topLevelItemCount(), 1);
    EXPECT_EQ(form.lvHoliday->topLevelItem(0)->text(1), "元日");
    EXPECT_TRUE(form.lvHoliday->updatesEnabled()) << "the update bracket is closed on the way out";
    EXPECT_EQ(form.UpdateDepth(), 0);

    // The program carries on: the window shows, and a good file lists in full.
    Show(form);
    EXPECT_TRUE(form.isVisible());
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + kShunbun + ",3,eqx,1900,\n");
    TypeYear(form, "2003");
    EXPECT_EQ(form.lvHoliday->topLevelItemCount(), 2);
}

// --- layout ------------------------------------------------------------------

TEST_F(MainFormTest, ColumnsShareTheListWidth)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const ColumnWidthCase& c : kColumnWidthCases) {
        SCOPED_TRACE(c.list_width);
        form.resize(c.list_width, 300);
        QApplication::processEvents();
        ASSERT_EQ(form.lvHoliday->width(), c.list_width);
        EXPECT_EQ(form.lvHoliday->columnWidth(0), c.column_width);
        EXPECT_EQ(form.lvHoliday->columnWidth(1), c.column_width);
    }
}

// The columns share the width inside the vertical scroll bar, on every
// resize and whenever the scroll bar comes or goes: no horizontal one.
TEST_F(MainFormTest, ColumnsShareTheWidthInsideTheVerticalScrollBar)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    for (const ScrollBarCase& c : kScrollBarCases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(HolidayFile(), DailyRules(c.rows, c.long_name ? std::string(60, 'W') : kGanjitsu));
        TypeYear(form, "2003");
        form.resize(c.width, c.height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.lvHoliday->verticalScrollBar()->isVisible() == c.scroll_bar; }));
        QApplication::processEvents();

        ASSERT_EQ(form.lvHoliday->topLevelItemCount(), c.rows);
        const int list = form.lvHoliday->width();
        const int bar = c.scroll_bar ? form.lvHoliday->verticalScrollBar()->width() : 0;
        const int expected = (list - bar) / 2 - 2;
        EXPECT_EQ(form.lvHoliday->columnWidth(0), expected);
        EXPECT_EQ(form.lvHoliday->columnWidth(1), expected);
        EXPECT_LE(form.lvHoliday->header()->length(), form.lvHoliday->viewport()->width());
        // Hidden once the scroll area has laid out its scroll bars again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.lvHoliday->horizontalScrollBar()->isVisible(); }));
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MainFormTest, TopRowAndListAsLaidOut)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    EXPECT_EQ(form.windowTitle(), "Tarnwick/Holiday Ver.1.0");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.StaticText1->text(), "西暦");
    EXPECT_EQ(form.Label1->text(), "年(&Y)の日本の祝日 :");
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, form.width(), 20));
    EXPECT_EQ(form.lvHoliday->geometry(), QRect(0, 20, form.width(), form.height() - 20));
    EXPECT_EQ(form.edtYear->geometry(), QRect(36, 0, 40, 20));
    EXPECT_EQ(form.udYear->geometry(), QRect(76, 0, 14, 20));
    EXPECT_EQ(form.Label1->x(), 97);
    EXPECT_EQ(form.lvHoliday->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(form.lvHoliday->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainFormTest, WindowHasTheProgramsIconAtEverySize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    // Drawn, not empty: the red day is at the middle of the page.
    const QImage image = form.windowIcon().pixmap(QSize(64, 64)).toImage();
    const QColor middle = image.pixelColor(31, 35);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 100);
}

TEST_F(MainFormTest, JapaneseNamesHaveGlyphsInTheWindowFont)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    // Checked in the font itself, not through fallback: a Latin-only font
    // fails here even where fallback would show the glyphs elsewhere.
    const QFontMetrics metrics(form.lvHoliday->font());
    for (const char32_t c : std::u32string_view(U"祝日西暦年本元春分")) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
    }
}

TEST_F(MainFormTest, KeyboardReachesTheListAndTheYearField)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    Show(form);
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), form.lvHoliday);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.edtYear);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.lvHoliday);
    // The label's access key takes the focus to the year field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.edtYear);
}

// --- the settings file ---------------------------------------------------------

TEST_F(MainFormTest, BoundsRoundTripThroughTheSettingsFile)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    QRect saved;
    {
        TfrmTWHoliday form;
        Show(form);
        form.move(120, 80);
        form.resize(300, 400);
        QApplication::processEvents();
        saved = form.frameGeometry();
        ASSERT_TRUE(form.close());
    }
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Left", -1), saved.x());
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Top", -1), saved.y());
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Width", -1), saved.width());
    EXPECT_EQ(GetIniFile().ReadInteger("Window", "Height", -1), saved.height());
    const std::string text = ReadFileBytes(SettingsFile());
    EXPECT_LT(text.find("[Window]"), text.find("Left="));
    EXPECT_LT(text.find("Left="), text.find("Top="));
    EXPECT_LT(text.find("Top="), text.find("Width="));
    EXPECT_LT(text.find("Width="), text.find("Height="));

    TfrmTWHoliday again;
    Show(again);
    QApplication::processEvents();
    EXPECT_EQ(again.frameGeometry(), saved);
}

TEST_F(MainFormTest, FirstStartWithoutSettingsKeepsTheLayoutSize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    EXPECT_EQ(form.windowWidth(), 280);
    EXPECT_EQ(form.windowHeight(), 320);
    Show(form);
    QApplication::processEvents();
    EXPECT_EQ(form.frameGeometry().size(), QSize(280, 320));
    EXPECT_NE(form.pos(), QPoint(287, 172)) << "no stored position: the window manager places the window";
}

TEST_F(MainFormTest, StoredValuesApplyEachOnItsOwn)
{
    struct Case {
        const char* what;
        const char* settings;
        QRect bounds;  // left, top, width, height as the window then asks for them
    };
    const Case cases[] = {
        {"all four", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", {100, 50, 300, 400}},
        {"Width of letters", "[Window]\nLeft=100\nTop=50\nWidth=abc\nHeight=400\n", {100, 50, 280, 400}},
        {"Width empty", "[Window]\nLeft=100\nTop=50\nWidth=\nHeight=400\n", {100, 50, 280, 400}},
        {"Width with text after", "[Window]\nLeft=100\nTop=50\nWidth=300px\nHeight=400\n", {100, 50, 280, 400}},
        {"Width past 32 bits", "[Window]\nLeft=100\nTop=50\nWidth=2147483648\nHeight=400\n", {100, 50, 280, 400}},
        {"hexadecimal 0x", "[Window]\nLeft=0x20\nTop=50\nWidth=0x200\nHeight=400\n", {32, 50, 512, 400}},
        {"hexadecimal $", "[Window]\nLeft=100\nTop=$20\nWidth=$200\nHeight=400\n", {100, 32, 512, 400}},
        {"blanks around", "[Window]\nLeft = 100 \nTop=50\nWidth=  300\t\nHeight=400\n", {100, 50, 300, 400}},
        {"other letter case", "[WINDOW]\nleft=100\nTOP=50\nwidth=300\nHeight=400\n", {100, 50, 300, 400}},
        {"another section", "[Other]\nLeft=100\nTop=50\nWidth=300\nHeight=400\n", {287, 172, 280, 320}},
        // A size below the window's smallest is no saved size: the layout's,
        // placed by the desktop.
        {"negative width", "[Window]\nLeft=100\nTop=50\nWidth=-300\nHeight=400\n", {287, 172, 280, 320}},
        {"zero width and height", "[Window]\nLeft=100\nTop=50\nWidth=0\nHeight=0\n", {287, 172, 280, 320}},
        {"zero height", "[Window]\nLeft=100\nTop=50\nWidth=300\nHeight=0\n", {287, 172, 280, 320}},
        {"narrow", "[Window]\nLeft=100\nTop=50\nWidth=100\nHeight=400\n", {287, 172, 280, 320}},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(SettingsFile(), c.settings);
        TfrmTWHoliday form;
        EXPECT_EQ(QRect(form.windowLeft(), form.windowTop(), form.windowWidth(), form.windowHeight()), c.bounds);
    }
}

TEST_F(MainFormTest, SizeBelowTheSmallestOpensTheLayoutSizeAndSavesBoundsOnAScreen)
{
    struct Case {
        const char* what;
        const char* settings;
        bool layout_size;  // opens at 280 by 320, placed by the desktop
    };
    const Case cases[] = {
        {"negative width", "[Window]\nWidth=-300\n", true},
        {"negative width and a place", "[Window]\nLeft=100\nTop=50\nWidth=-300\nHeight=400\n", true},
        {"zero width and height", "[Window]\nWidth=0\nHeight=0\n", true},
        {"one short of the smallest", "[Window]\nWidth=1\nHeight=1\n", true},
        {"title bar above the screen", "[Window]\nLeft=100\nTop=-20\nWidth=300\nHeight=400\n", false},
        {"past the screen's corner", "[Window]\nLeft=700\nTop=500\nWidth=300\nHeight=400\n", false},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(SettingsFile(), c.settings);
        TfrmTWHoliday form;
        Show(form);
        QApplication::processEvents();
        if (c.layout_size) {
            EXPECT_EQ(form.frameGeometry().size(), QSize(280, 320));
            EXPECT_NE(form.pos(), QPoint(100, 50));
        }
        ASSERT_TRUE(form.close());

        const QRect screen = form.screen()->availableGeometry();
        const QRect saved(GetIniFile().ReadInteger("Window", "Left", -1), GetIniFile().ReadInteger("Window", "Top", -1),
                          GetIniFile().ReadInteger("Window", "Width", -1),
                          GetIniFile().ReadInteger("Window", "Height", -1));
        EXPECT_TRUE(screen.contains(saved)) << saved.x() << "," << saved.y() << " " << saved.width() << "x"
                                            << saved.height();
        EXPECT_GE(saved.width(), form.minimumSizeHint().width());
        EXPECT_GE(saved.height(), form.minimumSizeHint().height());
    }
}

TEST_F(MainFormTest, StoredPositionPlacesTheWindowOnlyOnAScreen)
{
    struct Case {
        const char* what;
        QPoint stored;
        bool placed;
    };
    const Case cases[] = {
        {"on the screen", {100, 50}, true},
        {"left of every screen", {-5000, 50}, false},
        {"below every screen", {100, 100000}, false},
    };
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(SettingsFile(), "[Window]\nLeft=" + std::to_string(c.stored.x()) +
                                      "\nTop=" + std::to_string(c.stored.y()) + "\n");
        TfrmTWHoliday form;
        Show(form);
        QApplication::processEvents();
        EXPECT_EQ(form.pos() == c.stored, c.placed);
        EXPECT_EQ(form.windowLeft(), form.pos().x()) << "once shown, the bounds are the window's";
    }
}

TEST_F(MainFormTest, HugeStoredSizeIsBoundedByTheScreen)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    WriteFileBytes(SettingsFile(), "[Window]\nWidth=2147483647\nHeight=-2147483648\n");
    TfrmTWHoliday form;
    Show(form);
    QApplication::processEvents();
    const QSize screen = form.screen()->availableVirtualSize();
    EXPECT_LE(form.frameGeometry().width(), screen.width());
    EXPECT_GT(form.height(), 0);
}

TEST_F(MainFormTest, SaveKeepsEverythingElseInTheFile)
{
    const std::string before =
        "; kept as it is\r\n"
        "[Other]\r\n"
        "Width=1\r\n"
        "\r\n"
        "[Window]\r\n"
        "Left=100\r\n"
        "Extra = keep me\r\n"
        "Top=50\r\n"
        "Width=300\r\n"
        "Height=400\r\n"
        "[Last]\r\n"
        "x=y";
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    WriteFileBytes(SettingsFile(), before);
    TfrmTWHoliday form;
    Show(form);
    form.move(110, 60);
    QApplication::processEvents();
    const QRect bounds = form.frameGeometry();
    ASSERT_TRUE(form.close());

    std::string expected = before;
    const auto replace = [&expected](const std::string& from, int value) {
        expected.replace(expected.find(from), from.size(), from.substr(0, from.find('=') + 1) + std::to_string(value));
    };
    replace("Left=100", bounds.x());
    replace("Top=50", bounds.y());
    replace("Width=300", bounds.width());
    replace("Height=400", bounds.height());
    EXPECT_EQ(ReadFileBytes(SettingsFile()), expected);
}

TEST_F(MainFormTest, UnwritableSettingsFileKeepsTheWindowOpen)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    // A folder of that name: no file can replace it, not even for root.
    fs::create_directory(SettingsFile());
    TfrmTWHoliday form;
    Show(form);
    const std::string message = SettingsFile().string() + " に書き込めません.";

    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{message});
    EXPECT_EQ(messages_.back().flags, 0x10u);

    EXPECT_FALSE(form.close()) << "the next close tries again";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, message));
}

}  // namespace
}  // namespace twnalo
