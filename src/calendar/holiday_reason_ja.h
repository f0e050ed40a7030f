#pragma once
// A holiday's explanation in Japanese, as the window shows it when the
// pointer rests on the holiday's row; nalo why under a Japanese locale says
// its rule and its reason in the same words.

#include <string>
#include <string_view>

#include "calendar/holiday_reason.h"

namespace twnalo {

// The rule: "9月22日、2026年のみ", "1月の第2月曜日、2000年から毎年".
std::string HolidayRuleTextJa(const HolidayRule& rule);

// The reason of a holiday of year, "" for a rule alone: "敬老の日 (9月21日) と
// 秋分の日 (9月23日) にはさまれた日", "憲法記念日 (5月3日 日曜日) の振替休日". A
// day of another year than year is written with its year.
std::string HolidayReasonLineJa(const HolidayReason& reason, int year);

// Three lines at most, joined by LF:
//   "<file_name> <line> 行: <the line as written>"
//   the rule (HolidayRuleTextJa)
//   the reason, when there is one (HolidayReasonLineJa)
std::string HolidayReasonTextJa(const HolidayExplanation& explanation, std::string_view file_name);

}  // namespace twnalo
