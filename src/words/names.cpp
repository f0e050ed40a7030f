/*
 * Looks up month, weekday and era names in constant tables, in the language asked for. MonthText
 * and WeekdayName choose the language and hand over to the single-language functions. The views
 * returned point at string literals, so they stay valid for the whole run.
 */
#include "words/names.h"

#include <array>
#include <cstddef>

namespace twnalo {
namespace {

constexpr std::array<std::string_view, 12> kEnglishMonthNames = {"January", "February", "March",     "April",
                                                                 "May",     "June",     "July",      "August",
                                                                 "September", "October", "November", "December"};

// By c_encoding: [0] = Sunday ... [6] = Saturday.
constexpr std::array<std::string_view, 7> kEnglishWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kJapaneseWeekdayNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                                   "木曜日", "金曜日", "土曜日"};

// By JapaneseEra.
constexpr std::array<std::string_view, 5> kJapaneseEraNames = {"明治", "大正", "昭和", "平成", "令和"};

}  // namespace

std::string MonthText(unsigned month, UiLanguage language)
{
    // Checked first because EnglishMonthName would wrap: 13 comes out as "13" here, not as
    // "January".
    if (month < 1 || month > 12) {
        return std::to_string(month);
    }
    // The English name is copied into a std::string so that both branches have the same type.
    return language == UiLanguage::kJapanese ? std::to_string(month) + " 月" : std::string(EnglishMonthName(month));
}

std::string_view WeekdayName(std::chrono::weekday day, UiLanguage language)
{
    return language == UiLanguage::kJapanese ? JapaneseWeekdayName(day) : EnglishWeekdayName(day);
}

std::string_view EnglishMonthName(unsigned month)
{
    // Months count from 1 and the table from 0, so 2 reads index 1, "February". The remainder
    // keeps the index inside the table for any value.
    return kEnglishMonthNames[(month - 1) % kEnglishMonthNames.size()];
}

std::string_view EnglishWeekdayName(std::chrono::weekday day)
{
    return kEnglishWeekdayNames[day.c_encoding() % kEnglishWeekdayNames.size()];
}

std::string_view JapaneseWeekdayName(std::chrono::weekday day)
{
    return kJapaneseWeekdayNames[day.c_encoding() % kJapaneseWeekdayNames.size()];
}

std::string_view JapaneseEraName(JapaneseEra era)
{
    // The table must keep the order of JapaneseEra's values, since the value itself is the index.
    return kJapaneseEraNames[static_cast<std::size_t>(era) % kJapaneseEraNames.size()];
}

}  // namespace twnalo
