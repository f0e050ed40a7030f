/*
 * Builds the Japanese pieces of a holiday's rule and reason. Months, days and nth go in as digits,
 * so only weekdays need a name looked up. DayText writes the day of a fixed rule, and its result
 * is also what the two reason pieces expect for their days.
 */
#include "words/reason_pieces.h"

#include <fmt/format.h>

#include "words/names.h"

namespace twnalo::ja {

std::string ReasonRuleLine(std::string_view file_name, std::int64_t line_number, std::string_view line)
{
    return fmt::format("{} {} 行: {}", file_name, line_number, line);
}

std::string DayText(std::optional<int> year, unsigned month, unsigned day)
{
    return year ? fmt::format("{}年{}月{}日", *year, month, day) : fmt::format("{}月{}日", month, day);
}

std::string FixedDayRule(unsigned month, unsigned day)
{
    return DayText(std::nullopt, month, day);
}

std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday)
{
    return fmt::format("{}月の第{}{}", month, nth, JapaneseWeekdayName(weekday));
}

std::string_view EquinoxRule(unsigned month)
{
    // Both arms are literals, so the returned view stays valid for the whole run.
    return month == 3 ? "春分日 (計算式による)" : "秋分日 (計算式による)";
}

std::string OtherDayRule(unsigned month, std::string_view rule_field)
{
    return fmt::format("{}月、日の規則 {}", month, rule_field);
}

std::string RuleYearsOnly(std::int32_t year)
{
    return fmt::format("、{}年のみ", year);
}

std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year)
{
    return last_year ? fmt::format("、{}年から{}年まで毎年", first_year, *last_year)
                     : fmt::format("、{}年から毎年", first_year);
}

// The weekday is passed beside day because day is already text here and cannot give it.
std::string SubstituteReason(std::string_view holiday, std::string_view day, std::chrono::weekday weekday,
                             std::string_view substitute_name)
{
    return fmt::format("{} ({} {}) の{}", holiday, day, JapaneseWeekdayName(weekday), substitute_name);
}

// All four parameters have one type, so the compiler cannot catch a swap: each name is followed by
// its own day, the earlier holiday first.
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day)
{
    return fmt::format("{} ({}) と{} ({}) にはさまれた日", before, before_day, after, after_day);
}

}  // namespace twnalo::ja
