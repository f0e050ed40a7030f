#pragma once
// The holidays of one year, listed from the holiday definition file.
//
// The listing needs only a few operations of the window: the year, a list
// with an update bracket, the executable's path and a message box. They are
// the abstract types below, so that the listing runs and is tested without
// any window, and the command-line tool prints the very same rows.
//
// The file is read as text: every CR byte is dropped, a Ctrl-Z byte ends the
// text, a read error counts as the end, and the rest is cut into lines at LF.
// Lines are numbered from 1, counting every line. Empty lines and lines whose
// first byte is "#" are skipped; nothing is trimmed. Every other line goes
// whole to EvalHolidayDef: a date adds a row, a bad definition shows a
// message naming its line and the listing goes on. Rows keep file order.

#include <cstdint>
#include <istream>
#include <string>

#include "calendar/holiday_def.h"

namespace twnalo {

// The definition file's name; it lies beside the executable.
inline constexpr char kHolidayFileName[] = "Nalo_ja.csv";

// Shown when the file cannot be opened (absent, denied, a folder).
inline constexpr char kMissingHolidayFileMessage[] = "祝日定義ファイルが存在しません。";

// "祝日定義ファイル <line_number> 行の祝日定義に誤りがありました。"
std::string BadHolidayLineMessage(std::int64_t line_number);

// The list that the listing fills: the window's two-column holiday list.
// Texts are UTF-8. Rows stand in the order they were added (no sorting).
class HolidayListView {
public:
    virtual ~HolidayListView() = default;

    // Brackets are counted: drawing is suspended at the first BeginUpdate and
    // the list redrawn once at the EndUpdate that closes the outermost one.
    // EndUpdate must not throw: it runs while an error leaves the listing.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    virtual void Clear() = 0;
    virtual void AddRow(const std::string& date_text, const std::string& name) = 0;
};

// A list that counts its update brackets for a widget that only knows
// "drawing on" and "drawing off" (such as QWidget::setUpdatesEnabled).
class CountedUpdateList : public HolidayListView {
public:
    void BeginUpdate() final;
    void EndUpdate() final;  // asserts that a bracket is open

    // Open brackets, [0, ...).
    int UpdateDepth() const { return depth_; }

protected:
    // Called when the outermost bracket opens, and closes (must not throw).
    virtual void SuspendDrawing() = 0;
    virtual void ResumeDrawing() = 0;

private:
    int depth_ = 0;
};

// Keeps one update bracket open for its own lifetime.
class UpdateGuard {
public:
    explicit UpdateGuard(HolidayListView& list) : list_(list) { list_.BeginUpdate(); }
    ~UpdateGuard() { list_.EndUpdate(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    HolidayListView& list_;
};

// Where the listing's messages go. Flags are message-box style bits; the
// listing passes MB_ICONERROR. Returns when the user has dismissed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text, std::uint32_t flags) = 0;
};

// What the listing asks of the window besides the list. The defaults serve
// the real program: this executable's path, and ShowAppMessage.
class HolidayListHost : public MessageSink {
public:
    // The year to list (the year control's position).
    virtual std::int16_t Year() const = 0;
    // The full path of the executable, or "" when none is known.
    virtual std::string ExecutablePath() const;
    void ShowMessage(const std::string& text, std::uint32_t flags) override;
};

// A whole listing for the year field's change (edtYearChange): lists
// host.Year() from the file kHolidayFileName beside host.ExecutablePath().
// As ListHolidaysFromFile.
void ListHolidays(HolidayListHost& host, HolidayListView& list);

// Lists the definitions in the file at path for year. When it cannot be
// opened (absent, denied, a folder): shows kMissingHolidayFileMessage, leaves
// the list untouched and returns false. Otherwise as ListHolidaysFromStream,
// with the file closed on every way out, and returns true.
bool ListHolidaysFromFile(const std::string& path, std::int32_t year, HolidayListView& list,
                          MessageSink& messages);

// Lists the definitions read from in (opened in binary mode) for year: one
// update bracket around clearing the list and adding every row. Each bad
// line shows BadHolidayLineMessage. EConvertError from a line (a day that
// does not exist) passes on: the rows before that line stay, no later byte is
// read, and the bracket is closed first. Names are shown as DisplayText.
void ListHolidaysFromStream(std::istream& in, std::int32_t year, HolidayListView& list, MessageSink& messages);

}  // namespace twnalo
