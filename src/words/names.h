#pragma once
// The names of months, weekdays and eras, in English and Japanese: the
// pieces that nalo's messages, why's rules and the calendar page name days
// with.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/ui_language.h"
#include "words/era_year.h"

namespace twnalo {

// The English name of month [1, 12] ("February"); its number in Japanese
// ("2 月"); the number alone for any other month.
std::string MonthText(unsigned month, UiLanguage language);

// A weekday's name in full: "Saturday", "土曜日".
std::string_view WeekdayName(std::chrono::weekday day, UiLanguage language);

// The English name of a month [1, 12]: "January" ... "December".
std::string_view EnglishMonthName(unsigned month);

// The English name of a weekday, "Sunday" ... "Saturday": nalo's own texts
// name a weekday in full.
std::string_view EnglishWeekdayName(std::chrono::weekday day);

// The Japanese name of a weekday: "日曜日" ... "土曜日".
std::string_view JapaneseWeekdayName(std::chrono::weekday day);

// The name of an era: "明治" ... "令和".
std::string_view JapaneseEraName(JapaneseEra era);

}  // namespace twnalo
