#pragma once
// The main window on Windows, made of the system's common controls: the top
// row with the label 西暦, the year field and its up-down control, and below
// it the report list of that year's holidays. What the window decides
// (which year, which rows and messages in which order, where it opens, what
// it saves, why a row is a holiday) is src/window/'s; this class draws it
// and hands the system's messages on. No <windows.h> here: the handles are
// declared as <windows.h> declares them.

#include <cstdint>
#include <memory>
#include <string_view>

#include "window/main_window.h"
#include "window/up_down_position.h"
#include "window/window_bounds.h"
#include "window/window_save.h"

struct HWND__;
struct HFONT__;
struct tagMSG;

namespace twnalo {

using WindowHandle = HWND__*;

class TfrmTWHoliday {
public:
    // Creates the window, hidden, with its controls, then runs FormCreate:
    // the stored bounds, the clock's year and its listing. Errors go to the
    // error report. Throws Exception when the system makes no window. The
    // saves ask save_dialog, where one is given, in place of the system's
    // dialog (the tests answer it with a path).
    explicit TfrmTWHoliday(SaveDialog save_dialog = {});
    ~TfrmTWHoliday();
    TfrmTWHoliday(const TfrmTWHoliday&) = delete;
    TfrmTWHoliday& operator=(const TfrmTWHoliday&) = delete;

    // The window and its controls, in the order of the tab and z order.
    WindowHandle Handle() const { return handle_; }
    WindowHandle lvHoliday = nullptr;
    WindowHandle StaticText1 = nullptr;
    WindowHandle Label1 = nullptr;
    WindowHandle edtYear = nullptr;
    WindowHandle udYear = nullptr;

    // The handlers, each entered through RunReportingErrors.
    void FormCreate();
    bool FormClose();  // true when the window may close
    void FormResize();
    void edtYearChange();

    // The window's outer bounds in the settings file (window/settings_file.h):
    // Load applies what ChooseStartBounds makes of them, Save writes those of
    // BoundsOnAScreen and throws Exception when the file cannot be written.
    void LoadWindowBounds();
    void SaveWindowBounds();

    // Shows the window as show_command asks (SW_SHOWNORMAL and the like).
    // The first showing attaches udYear to edtYear, which then shows the
    // position, and that change of its text lists the year again.
    void Show(int show_command);

    // False once the window is destroyed: closed, its save having succeeded.
    bool IsOpen() const { return handle_ != nullptr; }

    // The year listed: udYear's position, a 16-bit value.
    std::int16_t Year() const;

    // The list's update bracket: open brackets, [0, ...), 0 between listings.
    int UpdateDepth() const { return logic_.UpdateDepth(); }

    // The dots per inch the window is laid out for: 96 is scale 1.
    unsigned Dpi() const { return dpi_; }

    // The window's font: the first of kWindowFontFamilies (window_layout.h)
    // that the system has, else its default GUI font, at 9 points.
    HFONT__* Font() const { return font_; }

    // The keys of the window for a message taken from the queue: its
    // commands (ShortcutCommand), then the dialog keys, Tab and Shift+Tab
    // between the list and the year field, Alt+Y to the year field, Esc
    // ignored. True when it was handled (and must not be dispatched again).
    bool HandleDialogKey(tagMSG& message);

    // The window's message procedure and those of the controls it subclasses.
    std::intptr_t WindowProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
    std::intptr_t YearFieldProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
    std::intptr_t UpDownProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
    std::intptr_t ListProcedure(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

private:
    class Shell;

    void createControls();
    void layOut();
    void applyFont();
    int scaled(int pixels_at_96) const;
    ScreenSize minimumOuterSize() const;
    ScreenRect outerBounds() const;

    void yearTextChanged();
    void stepYear(int steps);
    // The field shows the year listed again, as the user leaves it.
    void leaveYearField();
    void showYearText();
    bool yearFieldTakes(std::u16string_view typed) const;
    std::intptr_t listNotification(const void* header);
    void showRowMenu(int row, int x, int y);

    WindowHandle handle_ = nullptr;
    HFONT__* font_ = nullptr;  // owned
    unsigned dpi_ = 96;
    bool shown_ = false;
    bool listensToYearField_ = false;
    bool resizingColumns_ = false;
    UpDownPosition position_;       // udYear's position, which the native control only shows
    std::unique_ptr<Shell> shell_;  // this window as logic_ asks it
    MainWindowLogic logic_;         // the rows of lvHoliday, and what the window does
};

// The application's main window, set by the entry point.
extern TfrmTWHoliday* frmTWHoliday;

// Runs the message loop until form is closed.
void RunMessageLoop(TfrmTWHoliday& form);

}  // namespace twnalo
