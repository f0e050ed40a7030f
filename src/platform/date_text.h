#pragma once
// The date text of a holiday row: "yyyy/mm/dd(ddd)" under the user's locale.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>


namespace twnalo {

// Formats dates as "yyyy/mm/dd(ddd)": the year in four digits, month and day
// in two, and the abbreviated weekday name of a locale, in UTF-8. The date
// separator is always "/": POSIX locales have no date separator of their own.
// Reading the locale changes nothing process-wide (no setlocale). The names
// come from the system: nl_langinfo_l on POSIX (date_text_posix.cpp),
// GetLocaleInfoEx on Windows (date_text_windows.cpp).
// Writes value at out in decimal digits, with zeros before them up to width
// digits (more when the value needs more), as printf's "%0*u" writes it, and
// returns the end; out has room for width characters and ten more.
char* PutZeroPadded(char* out, std::uint32_t value, std::size_t width);

// What the user sets to choose the weekday names of DateTextFormat(), as
// help names it: "LC_TIME" on POSIX, Windows' regional format on Windows.
std::string_view DateLocaleAsNamed();

// "Sun" ... "Sat", the C locale's abbreviation of a weekday: the names when
// the system gives none.
std::string_view CLocaleWeekdayAbbreviation(std::chrono::weekday day);

class DateTextFormat {
public:
    // The user's locale for dates: on POSIX as the environment names it
    // (LC_ALL, else LC_TIME, else LANG), on Windows the user's default
    // locale. Japanese gives "月", the C locale and English "Mon".
    DateTextFormat();

    // The locale named locale_name (such as "ja_JP.UTF-8"; on Windows its
    // language and region are taken, as "ja-JP"). A locale that the system
    // does not have gives the C locale's names.
    explicit DateTextFormat(const char* locale_name);

    // The text of date, which must lie in years 1 to 9999 (the encoder's range).
    std::string Format(const std::chrono::year_month_day& date) const;

    // Format(date) appended to text.
    void Append(std::string& text, const std::chrono::year_month_day& date) const;

private:
    // Sets the suffix of weekday ([0] = Sunday) from its name, UTF-8.
    void set_weekday_name(std::size_t weekday, std::string_view name);

    // "(" name ")" of each weekday, [0] = Sunday, UTF-8: a row appends it at once.
    std::array<std::string, 7> weekday_suffixes_;
};

}  // namespace twnalo
