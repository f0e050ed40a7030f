#pragma once
// The main window: a top row with the year field and its arrows, and below
// it the list of that year's holidays. edtYearChange reads the rule file (the
// user's own copy under ~/.config/twnalo, else the one beside the
// executable), asks for the year's listing and shows it.

#include <QWidget>

#include <cstdint>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace twnalo {

class TUpDown;

class TfrmTWHoliday : public QWidget {
    Q_OBJECT

public:
    // Builds the controls, then runs FormCreate: the stored bounds, the
    // clock's year and its listing. Errors go to the error report.
    explicit TfrmTWHoliday(QWidget* Owner = nullptr);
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
    // "Left", "Top", "Width", "Height". Load applies each value as it is read
    // (a value that is absent leaves the bound as it is); Save writes all four
    // and throws Exception when the file cannot be written.
    void LoadWindowBounds();
    void SaveWindowBounds();

    // The window's outer bounds, frame included, in screen pixels. Before
    // the window is first shown they are the bounds it asks for: 287, 172,
    // 280, 320 until changed. A position is taken only when it lies on a
    // screen that exists; a size is bounded by the screen's.
    int windowLeft() const;
    int windowTop() const;
    int windowWidth() const;
    int windowHeight() const;
    void setWindowLeft(int left);
    void setWindowTop(int top);
    void setWindowWidth(int width);
    void setWindowHeight(int height);

    // The year listed: udYear's position, a 16-bit value.
    std::int16_t Year() const;

    // The list's update bracket: drawing is suspended at the first
    // BeginUpdate and the list redrawn once at the EndUpdate that closes the
    // outermost one. EndUpdate asserts that a bracket is open.
    void BeginUpdate();
    void EndUpdate();
    int UpdateDepth() const { return updateDepth_; }  // open brackets, [0, ...)

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createHolidayList();
    void createYearRow();
    void yearTextChanged();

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
    int updateDepth_ = 0;
};

// The application's main window, set by the entry point.
extern TfrmTWHoliday* frmTWHoliday;

}  // namespace twnalo
