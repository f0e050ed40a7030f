#pragma once
// The main window: a top row with the year field and its arrows, and below
// it the list of that year's holidays. What the window decides (which year,
// which rows and messages in which order, where it opens, what it saves,
// why a row is a holiday) is src/window/'s; this class draws it and hands
// Qt's events on.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "window/main_window.h"
#include "window/window_bounds.h"
#include "window/window_save.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

namespace twnalo {

class TUpDown;

class TfrmTWHoliday : public QWidget {
    Q_OBJECT

public:
    // Builds the controls, then runs FormCreate: the stored bounds, the
    // clock's year and its listing. Errors go to the error report. The
    // saves ask saveDialog, where one is given, in place of the system's
    // dialog (the tests answer it with a path).
    explicit TfrmTWHoliday(QWidget* Owner = nullptr);
    explicit TfrmTWHoliday(SaveDialog saveDialog, QWidget* Owner = nullptr);
    ~TfrmTWHoliday() override;

    // The controls, in the order in which the window creates them.
    QTreeWidget* lvHoliday;
    QWidget* Panel1;
    QLabel* Label1;
    QLineEdit* edtYear;
    TUpDown* udYear;
    QLabel* StaticText1;

    // The handlers. Qt enters each through RunReportingErrors, so an
    // Exception they raise reaches the error report and not Qt.
    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender, QCloseEvent* Action);
    void FormResize(QObject* Sender);
    void edtYearChange(QObject* Sender);

    // The window's bounds in the settings file, section "Window", keys
    // "Left", "Top", "Width", "Height". Load reads the four (a value that is
    // absent leaves the bound as it is) and applies what ChooseStartBounds
    // makes of them; Save writes the four of BoundsOnAScreen and throws
    // Exception when the file cannot be written.
    void LoadWindowBounds();
    void SaveWindowBounds();

    // The window's outer bounds, frame included, in screen pixels. Before
    // the window is first shown they are the bounds it asks for: 287, 172,
    // 280, 320 until changed. A position is taken only when it lies on a
    // screen that exists; a size is bounded by the screens'.
    int windowLeft() const;
    int windowTop() const;
    int windowWidth() const;
    int windowHeight() const;
    void setWindowLeft(int left);
    void setWindowTop(int top);

    // The year listed: udYear's position, a 16-bit value.
    std::int16_t Year() const;

    // The list's update bracket: drawing is suspended at the first
    // BeginUpdate and the list redrawn once at the EndUpdate that closes the
    // outermost one. EndUpdate asserts that a bracket is open.
    void BeginUpdate();
    void EndUpdate();
    int UpdateDepth() const { return logic_.UpdateDepth(); }  // open brackets, [0, ...)

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Shell;

    void createHolidayList();
    void createYearRow();
    void yearTextChanged();
    bool refusesInput(const QEvent& event) const;
    // Carries out key's command of the window (ShortcutCommand); false
    // for a key that is none, which the control keeps.
    bool windowKey(const QKeyEvent& key, bool onList);
    int selectedRow() const;  // -1: none
    void showRowMenu(QTreeWidgetItem* item, QPoint at);
    void showCurrentRowMenu();
    void showYearFieldMenu(QPoint at);

    ScreenSize minimumOuterSize() const;
    QSize frameExtra() const;
    void resizeToOuter(QSize outer);
    void fitOuterSizeToFrame();
    void placeAt(QPoint position);

    QPoint requestedPosition_;
    QSize requestedOuterSize_;
    bool shown_ = false;
    // The frame's size is unknown until the window manager has framed the
    // window; the asked-for outer size is fitted again once it is known.
    bool fitWhenFrameKnown_ = false;
    std::unique_ptr<Shell> shell_;  // this window as logic_ asks it
    MainWindowLogic logic_;         // the rows of lvHoliday, and what the window does
};

// The application's main window, set by the entry point.
extern TfrmTWHoliday* frmTWHoliday;

}  // namespace twnalo
