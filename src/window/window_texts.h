#pragma once
// The main window's own texts, in UTF-8, as both windows show them. The
// listing's messages and the error report's are the listing's and the
// report's; these are the window's alone.

namespace twnalo {

inline constexpr char kDateColumnText[] = "日付";     // lvHoliday's first column
inline constexpr char kHolidayColumnText[] = "祝日";  // and its second
inline constexpr char kEraText[] = "西暦";            // StaticText1
// Label1; the ampersand makes Y its access key.
inline constexpr char kYearLabelText[] = "年(&Y)の日本の祝日 :";
// edtYear's text until udYear first shows its position.
inline constexpr char kLayoutYearText[] = "2001";
// The row menu's items after the reason's lines: the copies, each named for
// what it copies. A tab starts the shortcut that both toolkits' menus show
// at the right.
inline constexpr char kCopyReasonItemText[] = "理由をコピー(&R)";
inline constexpr char kCopyRowItemText[] = "行をコピー(&C)\tCtrl+C";
inline constexpr char kCopyAllRowsItemText[] = "すべてコピー(&A)\tCtrl+Shift+C";
inline constexpr char kCopyWorkdaysItemText[] = "稼働日数をコピー(&W)";

// The working days' table that 稼働日数をコピー copies: its head ("2026年",
// days off, working days), its months ("1月") and its last line.
inline constexpr char kWorkdaysYearSuffix[] = "年";
inline constexpr char kWorkdaysDaysOffText[] = "休日";
inline constexpr char kWorkdaysWorkingText[] = "稼働日";
inline constexpr char kWorkdaysMonthSuffix[] = "月";
inline constexpr char kWorkdaysTotalText[] = "合計";

}  // namespace twnalo
