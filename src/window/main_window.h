#pragma once
// What the main window does when it is created, when its year changes and
// when it closes, with no window toolkit: FormCreate's, edtYearChange's and
// FormClose's sequence, the bounds it opens with and saves, the list's
// update bracket, and the row menu. Each toolkit's TfrmTWHoliday carries out
// the MainWindowShell side and forwards its handlers here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/window_bounds.h"
#include "window/window_listing.h"
#include "window/window_save.h"

namespace twnalo {

class TIniFile;

// The years udYear offers, first to last.
struct YearRange {
    int first;
    int last;
};

// Everything the logic asks of the toolkit's window, the boxes and the save
// dialog among it, so that a window that shows nothing sees all the logic
// does; the settings are the TIniFile the logic is given. The list and the
// message box are HolidayListView's, which the listing writes to.
class MainWindowShell : public HolidayListView {
public:
    // udYear's position: a plain number that the year listed is made of.
    virtual int YearPosition() const = 0;
    virtual void SetYearPosition(int position) = 0;

    // The window's outer bounds, frame included, in screen pixels; while it
    // is minimised, the bounds it comes back to.
    virtual ScreenRect OuterBounds() const = 0;
    // The window's smallest outer size.
    virtual ScreenSize MinimumOuterSize() const = 0;
    // The part of each screen there is now that windows may take.
    virtual std::vector<ScreenRect> Screens() const = 0;
    // The dots per inch the window is laid out for; 96 where the toolkit
    // scales by itself.
    virtual unsigned Dpi() const = 0;
    // Moves the window to start.position (none: where the desktop puts it)
    // and makes it start.size.
    virtual void ApplyStartBounds(const StartBounds& start) = 0;

    // lvHoliday: drawing is suspended, then resumed with the list drawn
    // again once; neither throws.
    virtual void SuspendListDrawing() = 0;
    virtual void ResumeListDrawing() = 0;

    // A box that asks before something is given up: text and flags as
    // ShowMessage's, and two buttons, accept's text and refuse's. True when
    // the user chose accept; refuse is the default, taken by Enter, Esc and
    // a box closed from its frame. Never throws.
    virtual bool AskChoice(const std::string& text, std::uint32_t flags, const std::string& accept,
                           const std::string& refuse) = 0;

    // The system's clipboard: the line end of its plain text, and text put
    // on it (UTF-8) as the system's plain text. Neither throws.
    virtual std::string_view ClipboardLineEnd() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // The system's save dialog, opened in question.folder (empty: where the
    // system likes) with question.file_name proposed and SaveFileTypes() to
    // choose from, the first chosen; nullopt when the user cancels.
    virtual std::optional<SaveAnswer> AskSaveFile(const SaveQuestion& question) = 0;

protected:
    ~MainWindowShell() = default;
};

// What an item of the row menu, or its key, does.
enum class MenuCommand {
    kNone,
    kCopyReason,    // the row's reason, the tooltip's text
    kCopyRow,       // the row as the list shows it (Ctrl+C)
    kCopyAllRows,   // every row of the list (Ctrl+Shift+C)
    kCopyWorkdays,  // the year's and each month's days off and working days
    kSaveYear,      // the rows of the year to a file (Ctrl+S)
    kSaveCoveredYears,  // every covered year's rows to a file
    kPrintCalendar,     // the year's calendar page in the browser, to print
};

// A key pressed as both windows see it: its letter ('A' to 'Z'; 0 for any
// other key) and the modifiers held.
struct KeyChord {
    char letter = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// What key does in the window: Ctrl+Shift+C and Ctrl+S wherever the focus
// is, Ctrl+C with the focus on the list (on_list); kNone for every other
// key, which the control with the focus keeps (Ctrl+C in the year field
// copies the field's text).
MenuCommand ShortcutCommand(const KeyChord& key, bool on_list);

// An item of the row menu: a line of text, or the separator.
struct RowMenuItem {
    std::string text;  // empty for the separator
    bool separator = false;
    MenuCommand command = MenuCommand::kNone;
    friend bool operator==(const RowMenuItem&, const RowMenuItem&) = default;
};

// The logic of one window: it asks shell, and reads and writes its bounds
// and its saves' folder and type in settings (both outlive it).
class MainWindowLogic : private ListUpdateBracket {
public:
    MainWindowLogic(MainWindowShell& shell, const TIniFile& settings);
    MainWindowLogic(const MainWindowLogic&) = delete;
    MainWindowLogic& operator=(const MainWindowLogic&) = delete;

    // FormCreate: the stored bounds, the local clock's year as udYear's
    // position (left as it is when the clock gives none), and its listing.
    // Throws what LoadBounds and ListYear throw, skipping the rest.
    void Create();

    // edtYearChange: lists Year() from the rule file (WindowListing::ListYear,
    // whose messages and errors these are).
    void ListYear();

    // FormClose: SaveBounds; true when the window may close. When the
    // settings cannot be written, a box names the file and says why, and
    // asks whether to close without saving: false, the window kept open,
    // unless the user chooses so.
    bool Close();

    // The bounds from the settings file: a bound that is absent is the
    // window's own, with the layout's position standing for none; applied
    // as ChooseStartBounds makes them, with the layout's size at Dpi(). A
    // settings file too large to read is said in a box, as it is not read.
    void LoadBounds();
    // Writes the window's bounds as BoundsOnAScreen makes them. Throws
    // Exception when the settings file cannot be written.
    void SaveBounds();

    // The year listed: udYear's position, a 16-bit value.
    std::int16_t Year() const;

    // The range each window gives udYear: the covered years.
    YearRange OfferedYears() const;

    // The list's update bracket: drawing is suspended at the first Begin and
    // resumed at the End that closes the outermost one. EndUpdate asserts
    // that a bracket is open.
    void BeginUpdate() override;
    void EndUpdate() override;
    int UpdateDepth() const { return update_depth_; }  // open brackets, [0, ...)

    // The rows listed last, and why each is a holiday (WindowListing).
    std::size_t RowCount() const { return listing_.RowCount(); }
    const std::string& Reason(std::size_t row) { return listing_.Reason(row); }

    // The menu of row, for the keyboard and the pointer: the reason's lines,
    // each of which copies the reason, a separator, and the copies of the
    // reason, of the row, of every row and, for a covered year, of the
    // working days; a separator and the saves of the year and of every
    // covered year; for a covered year, the calendar page to print. Empty for a row outside the list (-1: none).
    std::vector<RowMenuItem> RowMenu(int row);

    // What command puts on the clipboard for row (-1: none), in UTF-8 with
    // the shell's line ends (window_copy.h): the reason as the tooltip has
    // it, the row or every row, the working days of the year the rows are
    // of. Empty when there is nothing to copy: a row's copy without a row,
    // no rows, a year outside the covered ones.
    std::string CopyText(MenuCommand command, int row);

    // Puts CopyText on the clipboard, when there is something to copy.
    void Copy(MenuCommand command, int row);

    // Saves the year listed (kSaveYear) or every covered year
    // (kSaveCoveredYears) to the file the save dialog names, in the type its
    // name says (ChooseSaveTarget, SaveRows); a failure is shown in a
    // message box, and so is a file that is the rule file the window lists
    // from (by identity, SameFile), which is never written; a file of the
    // name that the type's extension made is replaced only once the user
    // says so in a box, as the dialog asked about the name typed. The dialog
    // opens in the folder of the last save with the type of the last save
    // chosen, both of which a save that succeeds remembers in the settings
    // file (a box says so when it cannot). Nothing happens without rows to
    // save.
    void Save(MenuCommand command);

    // Opens the calendar page of the year listed, a covered one, in the
    // user's browser (OpenYearPage); a page that cannot be written or opened
    // is shown in a message box, with the folder or the page's path.
    void PrintCalendar();

    // What a menu item or its key does: a copy, a save or the calendar page.
    void Choose(MenuCommand command, int row);

private:
    MainWindowShell& shell_;
    const TIniFile& settings_;
    WindowListing listing_;
    int update_depth_ = 0;
};

}  // namespace twnalo
