#pragma once
// A holiday's explanation in Japanese, as the window shows it when the
// pointer rests on the holiday's row.

#include <string>
#include <string_view>

#include "calendar/holiday_reason.h"

namespace twnalo {

// Three lines at most, joined by LF:
//   "<file_name> <line> 行: <the line as written>"
//   the rule, such as "9月22日、2026年のみ" or "1月の第2月曜日、2000年から毎年"
//   the reason, when there is one: "敬老の日 (9月21日) と秋分の日 (9月23日)
//   にはさまれた日" or "憲法記念日 (5月3日 日曜日) の振替休日"
// A day of another year than the holiday's own is written with its year.
std::string HolidayReasonTextJa(const HolidayExplanation& explanation, std::string_view file_name);

}  // namespace twnalo
