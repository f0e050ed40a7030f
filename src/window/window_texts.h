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
// The row menu's last item, after the reason's lines.
inline constexpr char kCopyItemText[] = "コピー(&C)";

}  // namespace twnalo
