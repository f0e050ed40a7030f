#pragma once
// What the main window lists for a year, in which order its rows and
// messages come, and why each row is a holiday: edtYearChange's work without
// a window. The window only carries out the list's side of it
// (HolidayListView) and shows a row's reason where its user asks for it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"

namespace twnalo {

// The window's list and its message box, as the listing fills and speaks
// through them: MainWindowShell is one, so that each row goes to the
// toolkit's list in one call.
class HolidayListView {
public:
    virtual void ClearRows() = 0;
    // A row at the end of the list: the date text "yyyy/mm/dd(ddd)" and the
    // holiday's name, both UTF-8.
    virtual void AddRow(const std::string& date_text, const std::string& name) = 0;
    // A message box: text (UTF-8) captioned with the application title, the
    // icon of flags (MB_ICONERROR, MB_ICONWARNING; platform/message_box.h)
    // and one OK button. Returns once the user has dismissed it; never throws.
    virtual void ShowMessage(const std::string& text, std::uint32_t flags) = 0;

protected:
    ~HolidayListView() = default;
};

// The list's update bracket: the list is not redrawn between the two, and
// is redrawn once at the end. Neither throws. Apart from the list, as the
// window's logic counts the brackets open and only the outermost suspends
// the drawing.
class ListUpdateBracket {
public:
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

protected:
    ~ListUpdateBracket() = default;
};

// The year the window lists for the up-down control's position: its lower
// 16 bits, signed, as the control's position is a 16-bit value.
std::int16_t YearOfPosition(int position);

class WindowListing {
public:
    WindowListing();
    ~WindowListing();
    WindowListing(const WindowListing&) = delete;
    WindowListing& operator=(const WindowListing&) = delete;

    // Lists year from the rule file at rule_file_path into list. A file that
    // cannot be read is reported (list.ShowMessage) and the list keeps its
    // rows. Otherwise, inside one update bracket, the list is cleared and
    // gets a row for each holiday while each bad line is reported, in the
    // order of their lines; after the bracket, so that the rows before it are
    // drawn, a line that names a day that does not exist throws
    // EConvertError with the date encoder's message.
    void ListYear(std::int32_t year, const std::string& rule_file_path, HolidayListView& list,
                  ListUpdateBracket& update);

    // The rows listed last, in the list's order.
    std::size_t RowCount() const { return rows_.size(); }

    // The year those rows are of: the year of the last listing that read its
    // file; nullopt before the first. A listing that cannot read its file
    // keeps the rows, and this year, of the one before.
    std::optional<std::int32_t> ListedYear() const { return listed_year_; }

    // Row (< RowCount()) as the list shows it: its date text and its name.
    const std::string& DateText(std::size_t row) const;
    const std::string& Name(std::size_t row) const;

    // The holidays of the rows, in their order.
    std::vector<ListedHoliday> Holidays() const;

    // The holidays of first to last (first <= last) from the file the rows
    // were listed from, year by year in line order, as nalo lists them; a
    // malformed line gives no row, and a day that does not exist ends its
    // year, as in the list. Empty before the first listing.
    std::vector<ListedHoliday> HolidaysOf(std::int32_t first, std::int32_t last) const;

    // Why the holiday of row (< RowCount()) is one: its rule line and, for a
    // substitute or citizens' holiday, the holidays that make it one; the
    // text of the row's tooltip and of its keyboard menu. Worked out at its
    // first use, so that a change of the year costs no more than its listing.
    const std::string& Reason(std::size_t row);

    // Reason(row) as the items of a menu, one a line: "&" doubled and a tab
    // made a blank, as both toolkits' menus read "&" as the access key and a
    // tab as the start of a shortcut.
    std::vector<std::string> ReasonMenuItems(std::size_t row);

private:
    struct ListedFrom;
    struct Row {
        ListedHoliday holiday;
        std::string date_text;
        std::optional<std::string> reason;
    };

    std::unique_ptr<ListedFrom> from_;  // the file the rows were listed from
    std::vector<Row> rows_;
    std::optional<std::int32_t> listed_year_;
};

}  // namespace twnalo
