// The Qt window, on Qt's offscreen platform: the shared window cases
// (tests/support/window_suite.cpp) through a driver of QTest's key clicks
// and the widgets' own getters, then what only the Qt window has.

#include "app/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/up_down.h"
#include "platform/places.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "window/settings_file.h"

namespace twnalo {
namespace {

namespace fs = std::filesystem;

using namespace testing_support;  // TempDir, the names, the cases and the driver

// The window works beside the executable path, and the settings file's path
// is fixed at its first use: one folder serves the whole test process, and
// every test starts with it empty.
struct AppFolder {
    // Runs once for the whole process, at the first call of Folder(), and points the program's
    // paths into the temporary folder. That call has to come before the first window, or the
    // window would look beside the real executable.
    AppFolder()
    {
        // Only the folder part matters. The name stands for the executable, and nothing here
        // creates a file under it.
        SetAppExecutablePath((dir.path() / "TWNalo").string());
        // Should the settings ever go to the user's folder, not the real one.
        setenv("XDG_CONFIG_HOME", (dir.path() / "user-config").c_str(), 1);
    }
    // Declared below the constructor but initialised before its body runs, so the body can already
    // use the path.
    const TempDir dir{"twnalo-app"};
};

// The static local is made at the first call and lasts until the process ends, so the reference
// stays good in every test.
const fs::path& Folder()
{
    static const AppFolder folder;
    return folder.dir.path();
}

// Reads the rows as the list shows them, top to bottom: the date text first, the name second.
// ListedYear relies on that order.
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
    // Takes the first four characters as the year, so "2003/01/01(水)" gives 2003. That holds for
    // date texts that begin with a four-digit year, and only the first row is looked at.
    const auto rows = Rows(form);
    return rows.empty() ? 0 : std::stoi(rows.front().first.substr(0, 4));
}

// Waits until the window is exposed and then handles the events still queued, so that sizes and
// positions read afterwards are those of the finished layout.
void Show(TfrmTWHoliday& form)
{
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
}

// Each character as one key press, full-width ones as an input method
// hands them to the field: with no key of their own.
void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            // An ASCII character has a key code that QTest can derive, so it arrives as an
            // ordinary key press. A full-width "２" takes the other branch and carries only its
            // text.
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The field's text as typed over the selected year, deleted first.
void TypeYear(TfrmTWHoliday& form, const char* text)
{
    // Deletes in a step of its own, so the field is really empty before the first key. An empty
    // text thus leaves an empty field. The kTypeOver action types straight onto the selection
    // instead.
    form.edtYear->selectAll();
    QTest::keyClick(form.edtYear, Qt::Key_Delete);
    TypeKeys(form.edtYear, QString::fromUtf8(text));
}

// One turn of the mouse wheel over widget, in eighths of a degree.
void TurnWheel(QWidget* widget, int delta)
{
    // Aims at the middle of the widget. The pixel delta stays empty and delta goes in as the
    // vertical angle, where 120 is one notch of a common wheel and a positive value turns away
    // from the user.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Delivered at once, not queued: the widget has dealt with the turn when this returns.
    QApplication::sendEvent(widget, &wheel);
}

// Lets the shared window cases work the Qt window: actions become QTest key clicks, mouse clicks
// and events, and answers are read from the widgets' getters. The form itself belongs to the base
// class, as form_, and must have been created before these methods are called.
class QtDriver : public FormDriver<TfrmTWHoliday> {
public:
    // Needs the namespace: inside the class the bare name finds this member, which would call
    // itself without end. Show and Rows name their free functions in full for the same cause.
    const fs::path& Folder() const override { return twnalo::Folder(); }

    void Show() override { twnalo::Show(*form_); }
    bool Close() override { return form_->close(); }
    bool Visible() const override { return form_->isVisible(); }

    // What utf8 means depends on kind: the text for typing, pasting and committing, a number for
    // the two wheel actions. The key, arrow and leave actions do not read it.
    void Act(YearFieldAction kind, const char* utf8) override
    {
        TfrmTWHoliday& form = *form_;
        const QString text = QString::fromUtf8(utf8);
        switch (kind) {
        case kType: TypeYear(form, utf8); break;
        // The text is selected but not deleted, so the first key press itself has to replace the
        // whole selection.
        case kTypeOver:
            form.edtYear->selectAll();
            TypeKeys(form.edtYear, text);
            break;
        case kPaste:
            // Overwrites the clipboard, so a case that looks at copied text has to set it again
            // after this.
            QGuiApplication::clipboard()->setText(text);
            form.edtYear->selectAll();
            QTest::keyClick(form.edtYear, Qt::Key_V, Qt::ControlModifier);
            break;
        case kCommit: {
            form.edtYear->selectAll();
            // Hands the whole text over in one commit, as an input method does when the user
            // accepts it. TypeKeys sends one key press per character, which is a different way
            // into the field.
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
        // The number comes as text, "120" or "-120". Text that is no number counts as 0, a wheel
        // event without a turn.
        case kWheel: TurnWheel(form.edtYear, text.toInt()); break;
        case kWheelArrows: TurnWheel(form.udYear->upButton(), text.toInt()); break;
        case kLeave:
            // Focus moves only in an active window, so the window is activated before the field is
            // given the focus and left again with Tab.
            Activate();
            form.edtYear->setFocus();
            QTest::keyClick(form.edtYear, Qt::Key_Tab);
            // Also fixes the tab order: the list comes right after the year field.
            EXPECT_EQ(QApplication::focusWidget(), form.lvHoliday);
            break;
        }
    }
    std::string FieldText() const override { return form_->edtYear->text().toStdString(); }
    int Year() const override { return form_->Year(); }

    std::vector<Row> Rows() const override { return twnalo::Rows(*form_); }
    std::vector<std::string> ColumnHeaders() const override
    {
        const QTreeWidgetItem* header = form_->lvHoliday->headerItem();
        return {header->text(0).toStdString(), header->text(1).toStdString()};
    }
    // The row's tooltip, the same over either column.
    std::string Tooltip(int row) override
    {
        // The row must be in the list, since topLevelItem returns null for any other and the item
        // is used at once.
        const QTreeWidgetItem* item = form_->lvHoliday->topLevelItem(row);
        EXPECT_EQ(item->toolTip(1), item->toolTip(0));
        return item->toolTip(0).toStdString();
    }
    int UpdateDepth() const override { return form_->UpdateDepth(); }

    // A constant, not asked of the screen.
    unsigned Dpi() const override { return 96; }
    std::string Title() const override { return form_->windowTitle().toStdString(); }
    bool HasMinimizeButton() const override { return form_->windowFlags() & Qt::WindowMinimizeButtonHint; }
    bool HasMaximizeButton() const override { return form_->windowFlags() & Qt::WindowMaximizeButtonHint; }
    std::string ControlText(Control control) const override
    {
        // Only kEra is told apart; any other control gets the text of Label1.
        return control == Control::kEra ? form_->StaticText1->text().toStdString() : form_->Label1->text().toStdString();
    }
    ScreenRect ControlRect(Control control) const override
    {
        // Stands for the controls that the switch does not name, so an added Control value would
        // get this label's place until it has a case.
        const QWidget* widget = form_->Label1;
        switch (control) {
        case Control::kList: widget = form_->lvHoliday; break;
        case Control::kYear: widget = form_->edtYear; break;
        case Control::kUpDown: widget = form_->udYear; break;
        case Control::kEra: widget = form_->StaticText1; break;
        default: break;
        }
        // Measured from the window's own corner, not from the direct parent's, so controls inside
        // a panel and those outside it can be compared.
        const QPoint at = widget->mapTo(form_.get(), QPoint(0, 0));
        return {at.x(), at.y(), widget->width(), widget->height()};
    }
    // In Qt a window's width and height leave out its frame, which is why they serve as the client
    // size.
    ScreenSize ClientSize() const override { return {form_->width(), form_->height()}; }
    void ResizeClient(int width, int height) override
    {
        form_->resize(width, height);
        QApplication::processEvents();
    }
    std::pair<int, int> ColumnWidths() const override
    {
        return {form_->lvHoliday->columnWidth(0), form_->lvHoliday->columnWidth(1)};
    }
    bool VerticalScrollBarShows(bool shown) override
    {
        const QScrollBar* bar = form_->lvHoliday->verticalScrollBar();
        // The bar appears or goes only after a later layout pass, so this waits for the state the
        // caller expects. The outcome of the wait is dropped on purpose: the return value tells
        // the state actually reached, and the caller's check fails if it is the wrong one.
        static_cast<void>(QTest::qWaitFor([&] { return bar->isVisible() == shown; }));
        QApplication::processEvents();
        return bar->isVisible();
    }
    int ScrollBarWidth() const override { return form_->lvHoliday->verticalScrollBar()->width(); }
    bool ScrollsSideways() override
    {
        // Columns wider together than the visible area need scrolling whatever the bar shows at
        // the moment: 290 pixels of columns in a viewport of 276 answer true at once. Otherwise
        // the bar gets time to hide, and one that stays also counts as scrolling.
        if (form_->lvHoliday->header()->length() > form_->lvHoliday->viewport()->width()) {
            return true;
        }
        // Hidden once the scroll area has laid out its scroll bars again.
        return !QTest::qWaitFor([&] { return !form_->lvHoliday->horizontalScrollBar()->isVisible(); });
    }

    ScreenRect OuterBounds() const override
    {
        if (form_->isVisible()) {
            // Once shown, the bounds are the window's own.
            EXPECT_EQ(QPoint(form_->windowLeft(), form_->windowTop()), form_->pos());
        }
        return {form_->windowLeft(), form_->windowTop(), form_->windowWidth(), form_->windowHeight()};
    }
    void SetOuterPosition(int left, int top) override
    {
        form_->move(left, top);
        QApplication::processEvents();
    }
    void MoveAndResize(int left, int top, int width, int height) override
    {
        // move() places the corner of the frame, while resize() sets the size without the frame.
        form_->move(left, top);
        form_->resize(width, height);
        QApplication::processEvents();
    }
    // Until shown the window says it is where the layout puts it.
    std::optional<ScreenPoint> UnplacedPosition() const override { return kLayoutPosition; }
    std::vector<ScreenRect> Screens() const override
    {
        std::vector<ScreenRect> rects;
        for (const QScreen* screen : QGuiApplication::screens()) {
            // The available part of a screen, without the strips that the desktop keeps for panels
            // or a task bar.
            const QRect area = screen->availableGeometry();
            rects.push_back({area.x(), area.y(), area.width(), area.height()});
        }
        return rects;
    }
    int VirtualScreenWidth() const override { return form_->screen()->availableVirtualSize().width(); }

    void Activate() override
    {
        // Waits until the window is really active. Before that no widget may have the focus, and
        // the Press methods below send their keys to the widget that has it.
        QApplication::setActiveWindow(form_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    Control Focus() const override
    {
        const QWidget* focus = QApplication::focusWidget();
        // A focus on any other widget, or on none, comes out as kNone.
        return focus == form_->lvHoliday ? Control::kList : focus == form_->edtYear ? Control::kYear : Control::kNone;
    }
    // Goes to the focused widget, so there must be one: call Activate first. The same holds for
    // PressAltY and PressEscape.
    void PressTab() override { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void PressAltY() override { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier); }
    void PressEscape() override { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

    void SelectRow(int row) override
    {
        // Clearing the selection leaves the current item as it was, so the current item is set as
        // well. A negative row makes no row current.
        form_->lvHoliday->clearSelection();
        form_->lvHoliday->setCurrentItem(row >= 0 ? form_->lvHoliday->topLevelItem(row) : nullptr);
    }
    // Gives the control the focus and returns it as the target for keys. The year's text is
    // selected so that Ctrl+C in the field has something to copy. Anything but kYear means the
    // list.
    QWidget* focused(Control focus) const
    {
        QWidget* control = focus == Control::kYear ? static_cast<QWidget*>(form_->edtYear) : form_->lvHoliday;
        control->setFocus();
        if (focus == Control::kYear) {
            form_->edtYear->selectAll();
        }
        return control;
    }
    void PressCopy(bool every_row, Control focus) override
    {
        // Shift is what tells the copy of all rows from the copy of one.
        const Qt::KeyboardModifiers modifiers =
            every_row ? Qt::ControlModifier | Qt::ShiftModifier : Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::keyClick(focused(focus), Qt::Key_C, modifiers);
    }
    void PressSave(Control focus) override { QTest::keyClick(focused(focus), Qt::Key_S, Qt::ControlModifier); }
    // Opens the menu from the keyboard, as a user without a mouse does, and chooses by access key.
    // The method has to return void, because ASSERT_NE leaves it early when no menu came up.
    void ChooseFromRowMenu(int row, char access_key) override
    {
        SelectRow(row);
        QTest::keyClick(form_->lvHoliday, Qt::Key_Menu);
        // The open menu is the application's active popup. A popup that is no QMenu gives null
        // here and fails the check below.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Qt's codes for the letter keys equal the ASCII capitals, so 'C' becomes Qt::Key_C. A
        // small letter would be another code and choose nothing.
        QTest::keyClick(menu, static_cast<Qt::Key>(access_key));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes with the choice";
    }
    std::vector<int> SelectedRows() const override
    {
        std::vector<int> rows;
        for (QTreeWidgetItem* item : form_->lvHoliday->selectedItems()) {
            // The tree hands out items, so each is turned back into its place in the list, in the
            // order in which the tree reports the selection.
            rows.push_back(form_->lvHoliday->indexOfTopLevelItem(item));
        }
        return rows;
    }
    std::string ClipboardText() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetClipboardText(const std::string& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

}  // namespace

namespace testing_support {
// Runs the shared MainFormTest cases with this driver as their single value. A case added to the
// shared suite runs here with no change to this file.
INSTANTIATE_TEST_SUITE_P(Qt, MainFormTest, testing::Values(&MakeDriver<QtDriver>));
}  // namespace testing_support

namespace {

// What only the Qt window has: its menus, the field's empty places, its
// widgets' own settings, the icon and the font.
using QtMainFormTest = ToolkitFixture<QtDriver>;

// Sends the help event that Qt would send after the pointer has rested, so the test need not wait
// for the delay.
TEST_F(QtMainFormTest, RestingThePointerOnARowShowsItsTooltip)
{
    WriteFileBytes(HolidayFile(), kMayHolidays);
    window().Create();
    window().Show();
    window().Act(kType, "2026");
    ASSERT_EQ(form().lvHoliday->topLevelItemCount(), 4);
    const QTreeWidgetItem* row = form().lvHoliday->topLevelItem(3);
    // visualItemRect answers in coordinates of the viewport, so the event goes to the viewport and
    // not to the tree around it; only the global position is mapped.
    const QPoint at = form().lvHoliday->visualItemRect(row).center();
    QHelpEvent help(QEvent::ToolTip, at, form().lvHoliday->viewport()->mapToGlobal(at));
    QApplication::sendEvent(form().lvHoliday->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), window().Tooltip(3));
    // The tooltip belongs to the application, not to the form, and would still be up when the next
    // test starts.
    QToolTip::hideText();
    EXPECT_TRUE(messages_.empty());
}

TEST_F(QtMainFormTest, ListDrawsAgainAfterAConversionError)
{
    // The first rule is good and the second asks for 31 April, which does not exist. The error
    // thus comes while the list is being filled, and the list must still leave its update bracket.
    WriteFileBytes(HolidayFile(), kGanjitsu + ",1,d1,1900,\n" + "x,4,d31,1900,\n");
    window().Create();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(form().lvHoliday->updatesEnabled()) << "the update bracket is closed on the way out";
}

TEST_F(QtMainFormTest, PanelAndListAsLaidOut)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    window().Create();
    window().Show();
    // The panel spans the full width at the top, 20 pixels high.
    EXPECT_EQ(form().Panel1->geometry(), QRect(0, 0, form().width(), 20));
    EXPECT_EQ(form().lvHoliday->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(form().lvHoliday->selectionMode(), QAbstractItemView::SingleSelection);
}

// The tooltip's text, for those who do not use a mouse: the menu key or
// Shift+F10 on the current row opens a menu whose first items are its lines,
// and then the copies.
TEST_F(QtMainFormTest, ContextKeyShowsTheCurrentRowsReason)
{
    struct Case {
        const char* what;
        int row;  // made current first; -1 for none
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> items;  // none: no menu
    };
    // The three lines of the reason for 6 May 2026: the rule as it stands in the file, the rule in
    // words with its years, and the holiday it replaces. 3 May 2026 is a Sunday.
    const std::vector<QString> substitute = {QStringLiteral("Nalo_ja.csv 5 行: 振替休日,5,d6,2026,2026,Substitute Holiday"),
                                             QStringLiteral("5月6日、2026年のみ"),
                                             QStringLiteral("憲法記念日 (5月3日 日曜日) の振替休日")};
    // The null string marks the place of the separator between the copies and the saves. The texts
    // have to match those of the Japanese wording, access keys and tabs included.
    const std::vector<QString> copies = {QStringLiteral("理由をコピー(&R)"), QStringLiteral("行をコピー(&C)\tCtrl+C"),
                                         QStringLiteral("すべてコピー(&A)\tCtrl+Shift+C"),
                                         QStringLiteral("稼働日数をコピー(&W)"), QString(),
                                         QStringLiteral("名前を付けて保存(&S)…\tCtrl+S"),
                                         QStringLiteral("1900～2099年を名前を付けて保存(&Y)…"),
                                         QStringLiteral("カレンダーを印刷(&P)…")};
    // A plain holiday has two lines only, as it replaces no other day. Its rule has no last year,
    // hence 毎年 without an end.
    const std::vector<QString> fixedDay = {QStringLiteral("Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,"),
                                           QStringLiteral("5月3日、1949年から毎年")};
    // The last two cases expect no menu: F10 without Shift is another key, and without a current
    // row there is no reason to show.
    const Case cases[] = {
        {"menu key", 3, Qt::Key_Menu, Qt::NoModifier, substitute},
        {"Shift+F10", 3, Qt::Key_F10, Qt::ShiftModifier, substitute},
        {"the first row", 0, Qt::Key_Menu, Qt::NoModifier, fixedDay},
        {"F10 alone", 3, Qt::Key_F10, Qt::NoModifier, {}},
        {"no current row", -1, Qt::Key_Menu, Qt::NoModifier, {}},
    };
    WriteFileBytes(HolidayFile(), kMayHolidays);
    TfrmTWHoliday form;
    Show(form);
    TypeYear(form, "2026");
    ASSERT_EQ(form.lvHoliday->topLevelItemCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One form serves all the cases, so each sets its own current row, or takes it away,
        // before the key is pressed.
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
        // The reason's lines, one separator, then the list of copies and saves: 3 + 1 + 8 = 12 for
        // the substitute holiday and 2 + 1 + 8 = 11 for the first row.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(c.items.size() + 1 + copies.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), c.items[i]);
        }
        EXPECT_TRUE(actions[static_cast<qsizetype>(c.items.size())]->isSeparator());
        // The copies, then a separator (a null text here) and the saves.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // Skips the reason's lines and the separator after them: with three lines, copies[0]
            // is action 4.
            const QAction* action = actions[static_cast<qsizetype>(c.items.size() + 1 + i)];
            EXPECT_EQ(action->isSeparator(), copies[i].isNull()) << i;
            EXPECT_EQ(action->text(), copies[i]);
        }
        // The reason's lines and 理由をコピー copy the reason, the tooltip's
        // text; the other copies are the shared cases'.
        for (qsizetype i = 0; i <= static_cast<qsizetype>(c.items.size() + 1); ++i) {
            if (actions[i]->isSeparator()) {
                continue;
            }
            SCOPED_TRACE(actions[i]->text().toStdString());
            // Emptied each time, so that the text left by the action before cannot pass for this
            // one's.
            QGuiApplication::clipboard()->clear();
            // Runs the action without closing the menu, which is what lets the loop go on through
            // the same list of actions.
            actions[i]->trigger();
            EXPECT_EQ(QGuiApplication::clipboard()->text(),
                      form.lvHoliday->topLevelItem(c.row)->toolTip(0) + QStringLiteral("\n"));
        }
        // A menu left open would still be the active popup in the next case, where one may be
        // expected not to appear.
        menu->close();
    }
    EXPECT_TRUE(messages_.empty());
}

// The field's own menu pastes what Ctrl+V pastes, and offers no Paste for
// text that the field refuses.
TEST_F(QtMainFormTest, YearFieldsMenuPastesOnlyWhatTheFieldTakes)
{
    struct Case {
        const char* clipboard;
        bool paste;
        const char* field;  // after choosing Paste over the selected year, when it is offered
        int listed;
    };
    // Full-width digits are taken and come out as ASCII ones. Letters, and a year with 年 after it,
    // are refused whole: the field and the list both stay at 2003.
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
        // Puts the field and the list back to 2003, so that a refused text is measured against a
        // known year and not against the last case's.
        TypeYear(form, "2003");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        // With the whole year selected, a paste has room for four digits and replaces the old
        // ones.
        form.edtYear->selectAll();
        const QPoint at = form.edtYear->rect().center();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, at, form.edtYear->mapToGlobal(at));
        QApplication::sendEvent(form.edtYear, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Compares only the beginning, because Qt may add a tab and the shortcut to the text.
            // The words are those of Qt's own untranslated menu.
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

TEST_F(QtMainFormTest, YearFieldShowsAnUnderscoreInEachEmptyPlace)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* text;
        int listed;
    };
    // The order matters: "20" and "" are not full years, so the list keeps the 2003 of the case
    // before them. The last case leaves 2010 for the key press after the loop.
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
        // displayText includes the blanks that the input mask fills in, while text leaves them
        // out: "20__" on the screen is "20" to the program.
        EXPECT_EQ(form.edtYear->displayText().toStdString(), c.shown);
        EXPECT_EQ(form.edtYear->text().toStdString(), c.text);
        EXPECT_EQ(ListedYear(form), c.listed);
    }
    // From the 2010 of the last case, one step up.
    QTest::keyClick(form.edtYear, Qt::Key_Up);
    EXPECT_EQ(form.edtYear->displayText(), "2011");
}

TEST_F(QtMainFormTest, WindowHasTheProgramsIconAtEverySize)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    // Every size has to be in the icon itself; the list would not contain one that is only reached
    // by scaling.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    // Drawn, not empty: the red day is at the middle of the page.
    const QImage image = form.windowIcon().pixmap(QSize(64, 64)).toImage();
    const QColor middle = image.pixelColor(31, 35);
    // Much red with little green is what tells the red day from a white page, where both are high,
    // and from an empty picture, where red is 0.
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 100);
}

TEST_F(QtMainFormTest, JapaneseNamesHaveGlyphsInTheWindowFont)
{
    WriteFileBytes(HolidayFile(), kNewYearOnly);
    TfrmTWHoliday form;
    // Checked in the font itself, not through fallback: a Latin-only font
    // fails here even where fallback would show the glyphs elsewhere.
    const QFontMetrics metrics(form.lvHoliday->font());
    // Goes through whole code points, which is what inFontUcs4 takes, and prints the number of the
    // one that is missing.
    for (const char32_t c : std::u32string_view(U"祝日西暦年本元春分")) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
    }
}

TEST_F(QtMainFormTest, SizeBelowTheSmallestOpensTheLayoutSizeAndSavesBoundsOnAScreen)
{
    struct Case {
        const char* what;
        const char* settings;
        bool layout_size;  // opens at 280 by 320, placed by the desktop
    };
    // The first four have a width too small to use, and then even a stored place is ignored. The
    // last two keep their good size of 300 by 400 but hang over an edge; 700 + 300 = 1000 and 500
    // + 400 = 900 must lie beyond the test screen for the last case to mean anything.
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
        // Written before the form is made, since the form takes its place and size from it.
        WriteFileBytes(SettingsFile(), c.settings);
        TfrmTWHoliday form;
        Show(form);
        QApplication::processEvents();
        if (c.layout_size) {
            EXPECT_EQ(form.frameGeometry().size(), QSize(280, 320));
            // 100, 50 is the place stored in the second case. A window there would have used half
            // of settings that are to be dropped together.
            EXPECT_NE(form.pos(), QPoint(100, 50));
        }
        // Closing is what saves the bounds, so the test stops if the window refuses: the values
        // read next would be the ones written above.
        ASSERT_TRUE(form.close());

        const QRect screen = form.screen()->availableGeometry();
        // A key missing from the file reads as -1, which cannot pass for a saved width or height.
        const QRect saved(GetIniFile().ReadInteger("Window", "Left", -1), GetIniFile().ReadInteger("Window", "Top", -1),
                          GetIniFile().ReadInteger("Window", "Width", -1),
                          GetIniFile().ReadInteger("Window", "Height", -1));
        EXPECT_TRUE(screen.contains(saved)) << saved.x() << "," << saved.y() << " " << saved.width() << "x"
                                            << saved.height();
        // The saved size has to be usable at the next start, so it may not fall below the window's
        // own minimum, however small the size in the file was.
        EXPECT_GE(saved.width(), form.minimumSizeHint().width());
        EXPECT_GE(saved.height(), form.minimumSizeHint().height());
    }
}

}  // namespace
}  // namespace twnalo
