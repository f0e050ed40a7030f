/*
 * Defines the window's labels, menu items, dialog texts and failure messages, and words the few
 * that hold a number. The header must stay included here: a const array at namespace scope is
 * local to its file unless an earlier declaration says extern.
 */
#include "words/window_texts.h"

#include <fmt/format.h>

namespace twnalo {

const char kDateColumnText[] = "日付";
const char kHolidayColumnText[] = "祝日";
const char kEraText[] = "西暦";
const char kYearLabelText[] = "年(&Y)の日本の祝日 :";
// The letter after each ampersand is the item's access key, and the copies, saves and print item
// below share none: R, C, A, W, S, Y, P.
const char kCopyReasonItemText[] = "理由をコピー(&R)";
const char kCopyRowItemText[] = "行をコピー(&C)\tCtrl+C";
const char kCopyAllRowsItemText[] = "すべてコピー(&A)\tCtrl+Shift+C";
const char kCopyWorkdaysItemText[] = "稼働日数をコピー(&W)";
const char kSaveYearItemText[] = "名前を付けて保存(&S)…\tCtrl+S";

std::string SaveCoveredYearsItemText(std::int32_t first, std::int32_t last)
{
    // The years go in as given, so first must be the earlier one.
    return fmt::format("{}～{}年を名前を付けて保存(&Y)…", first, last);
}

const char kPrintCalendarItemText[] = "カレンダーを印刷(&P)…";

const char kSaveDialogTitleText[] = "名前を付けて保存";
const char kSaveCsvUtf8TypeText[] = "CSV UTF-8 (コンマ区切り)";
const char kSaveCsvCp932TypeText[] = "CSV (コンマ区切り)";
const char kSaveIcsTypeText[] = "iCalendar";
const char kSaveJsonTypeText[] = "JSON";

std::string WorkdaysYearText(std::int32_t year)
{
    return fmt::format("{}年", year);
}

std::string WorkdaysMonthText(unsigned month)
{
    return fmt::format("{}月", month);
}

const char kWorkdaysDaysOffText[] = "休日";
const char kWorkdaysWorkingText[] = "稼働日";
const char kWorkdaysTotalText[] = "合計";

const char kCannotRegisterWindowClassText[] = "cannot register the window class";
const char kCannotCreateWindowText[] = "cannot create the window";
const char kCannotCreateControlsText[] = "cannot create the window's controls";

}  // namespace twnalo
