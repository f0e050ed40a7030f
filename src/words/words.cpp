/*
 * Fills the pattern of a message in the language asked for and picks month and weekday names to
 * match; any language but kJapanese gets English.
 */
#include "words/words.h"

#include <array>

#include <fmt/format.h>

#include "words/patterns.h"

namespace twnalo {
namespace {

// More than any message takes: those not given are put in empty.
constexpr std::size_t kMostArguments = 9;

}  // namespace

std::string MessageText(MessageId id, UiLanguage language, std::span<const std::string_view> args)
{
    std::array<std::string_view, kMostArguments> a{};
    std::size_t i = 0;
    for (const std::string_view arg : args) {
        // Arguments past the ninth are dropped, which keeps the write inside the array.
        if (i < a.size()) {
            a[i++] = arg;
        }
    }
    const std::string_view pattern = language == UiLanguage::kJapanese ? JapanesePattern(id) : EnglishPattern(id);
    // All nine are passed however few came in, since fmt throws on a {n} that has no argument.
    return fmt::vformat(pattern, fmt::make_format_args(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]));
}

std::string MonthText(unsigned month, UiLanguage language)
{
    // Month 13 gives "13" in either language; the name functions below get only 1 to 12.
    if (month < 1 || month > 12) {
        return std::to_string(month);
    }
    return language == UiLanguage::kJapanese ? JapaneseMonthText(month) : std::string(EnglishMonthName(month));
}

std::string_view WeekdayName(std::chrono::weekday day, UiLanguage language)
{
    return language == UiLanguage::kJapanese ? JapaneseWeekdayName(day) : EnglishWeekdayName(day);
}

}  // namespace twnalo
