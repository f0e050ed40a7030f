#include "platform/date_text.h"

#include <charconv>
#include <iterator>

namespace twnalo {

std::string DateTextFormat::Format(const std::chrono::year_month_day& ymd) const
{
    // to_chars, not snprintf: snprintf's format parsing took a quarter of
    // the instructions of a whole listing of 1900-2099.
    const auto put = [](std::string& text, unsigned value, std::size_t width) {
        char digits[16];
        const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, std::end(digits), value).ptr - digits);
        text.append(count < width ? width - count : 0, '0').append(digits, count);
    };
    std::string text;
    put(text, static_cast<unsigned>(static_cast<int>(ymd.year())), 4);  // [1, 9999]
    text += '/';
    put(text, static_cast<unsigned>(ymd.month()), 2);
    text += '/';
    put(text, static_cast<unsigned>(ymd.day()), 2);
    text += '(';
    text += weekday_names_[static_cast<std::size_t>(DayOfWeek(ymd) - 1)];
    text += ')';
    return text;
}

}  // namespace twnalo
