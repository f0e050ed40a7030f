#pragma once
// The window's own texts, in Japanese but for the Win32 window's failures
// to make itself: its labels, its menus, its save dialog and what its copies
// put on the clipboard, in both windows. Its message boxes are in
// words/message_boxes.h.

#include <cstdint>
#include <string>

namespace twnalo {

// edtYear's text until udYear first shows its position.
inline constexpr char kLayoutYearText[] = "2001";

extern const char kDateColumnText[];     // lvHoliday's first column
extern const char kHolidayColumnText[];  // and its second
extern const char kEraText[];            // StaticText1
// Label1; the ampersand makes Y its access key.
extern const char kYearLabelText[];
// The row menu's items after the reason's lines: the copies, each named for
// what it copies. A tab starts the shortcut that both toolkits' menus show
// at the right.
extern const char kCopyReasonItemText[];
extern const char kCopyRowItemText[];
extern const char kCopyAllRowsItemText[];
extern const char kCopyWorkdaysItemText[];
// The saves: the year shown, and every covered year ({0} first, {1} last).
extern const char kSaveYearItemText[];
std::string SaveCoveredYearsItemText(std::int32_t first, std::int32_t last);

// The calendar page of the year shown, opened in the browser to print.
extern const char kPrintCalendarItemText[];

// The save dialog's title, and its file types, Excel's CSV (UTF-8 with a byte-order mark)
// first, then code page 932's, as Excel names the two.
extern const char kSaveDialogTitleText[];
extern const char kSaveCsvUtf8TypeText[];
extern const char kSaveCsvCp932TypeText[];
extern const char kSaveIcsTypeText[];
extern const char kSaveJsonTypeText[];

// The working days' table that 稼働日数をコピー copies: its head ("2026年",
// days off, working days), its months ("1月") and its last line.
std::string WorkdaysYearText(std::int32_t year);
std::string WorkdaysMonthText(unsigned month);
extern const char kWorkdaysDaysOffText[];
extern const char kWorkdaysWorkingText[];
extern const char kWorkdaysTotalText[];

// What the Win32 window reports when the system will not make it.
extern const char kCannotRegisterWindowClassText[];
extern const char kCannotCreateWindowText[];
extern const char kCannotCreateControlsText[];

}  // namespace twnalo
