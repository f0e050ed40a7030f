/*
 * Formats the calendar page's Japanese headings, counts and dates from plain numbers. Only the
 * title has cases, as a year may have no era, one or several.
 */
#include "words/calendar_page.h"

#include <fmt/format.h>

#include "words/names.h"

namespace twnalo::ja {

std::string CalendarPageTitle(std::int32_t year, std::span<const EraYear> eras)
{
    std::string era_years;
    for (const EraYear& e : eras) {
        if (!era_years.empty()) {
            era_years += "・";
        }
        era_years += JapaneseEraName(e.era);
        // An era's first year is written 元 instead of 1, so 1989 with 昭和 64 and 平成 1 gives
        // "昭和64年・平成元年".
        era_years += e.year == 1 ? std::string("元") : std::to_string(e.year);
        era_years += "年";
    }
    // Without eras the parentheses go too, rather than standing empty.
    return era_years.empty() ? fmt::format("{}年 日本の祝日", year)
                             : fmt::format("{}年（{}） 日本の祝日", year, era_years);
}

std::string CalendarMonthTitle(unsigned month)
{
    return fmt::format("{}月", month);
}

std::string CalendarMonthDaysOff(std::int64_t days)
{
    return fmt::format("休日 {}日", days);
}

std::string CalendarYearDaysOff(std::int64_t days)
{
    return fmt::format("年間の休日 {}日（土曜・日曜と祝日）", days);
}

std::string CalendarShortDate(unsigned month, unsigned day)
{
    return fmt::format("{}/{}", month, day);
}

std::string_view CalendarWeekdayHead(std::chrono::weekday day)
{
    // The name's first character, "日" of "日曜日": three bytes of UTF-8.
    return JapaneseWeekdayName(day).substr(0, 3);
}

}  // namespace twnalo::ja
