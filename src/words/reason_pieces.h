#pragma once
// The pieces of a holiday's rule and reason in words, in English as nalo
// why says them and in Japanese as the window shows them when the pointer
// rests on the holiday's row (and as nalo why says them in Japanese);
// words/reasons puts either together (RuleWords, ReasonWords,
// HolidayReasonTextJa). The English in reason_pieces_en.cpp, the Japanese in
// reason_pieces_ja.cpp.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twnalo {

namespace en {

// The day of a rule: "22 September", "the second Monday of January", "the
// vernal equinox day by the equinox formula" (month 3, else "autumnal"), or
// a day rule that is none of those, "the day rule 'w9d1' in September".
std::string FixedDayRule(unsigned month, unsigned day);
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday);
std::string EquinoxRule(unsigned month);
std::string OtherDayRule(unsigned month, std::string_view rule_field);

// The years of a rule after its day: ", in 2026 only", ", every year from
// 2000", ", every year from 1966 to 1999".
std::string RuleYearsOnly(std::int32_t year);
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year);

// "in place of 憲法記念日 (2026-05-03, a Sunday)"
std::string SubstituteReason(std::string_view holiday, std::string_view day);

// "a day between two holidays: 敬老の日 (2026-09-21) and 秋分の日 (2026-09-23)"
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day);

}  // namespace en

namespace ja {

// "<file_name> <line_number> 行: <line>"
std::string ReasonRuleLine(std::string_view file_name, std::int64_t line_number, std::string_view line);

// A day, "9月21日", with its year in front ("2025年9月21日") when given.
std::string DayText(std::optional<int> year, unsigned month, unsigned day);

// The day of a rule: "9月22日", "1月の第2月曜日", "春分日 (計算式による)"
// (month 3, else the autumnal "秋分日"), or a day rule that is none of
// those, "9月、日の規則 w9d1".
std::string FixedDayRule(unsigned month, unsigned day);
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday);
std::string_view EquinoxRule(unsigned month);
std::string OtherDayRule(unsigned month, std::string_view rule_field);

// The years of a rule after its day: "、2026年のみ", "、2000年から毎年",
// "、1966年から1999年まで毎年".
std::string RuleYearsOnly(std::int32_t year);
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year);

// "憲法記念日 (5月3日 日曜日) の振替休日", the day as DayText gives it.
std::string SubstituteReason(std::string_view holiday, std::string_view day, std::chrono::weekday weekday,
                             std::string_view substitute_name);

// "敬老の日 (9月21日) と秋分の日 (9月23日) にはさまれた日"
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day);

}  // namespace ja

}  // namespace twnalo
