#include "platform/date_text.h"

#include <algorithm>

namespace twnalo {

// Not snprintf, whose format parsing took a quarter of the instructions of a
// whole listing of 1900-2099; and each date written into a buffer of its
// own, then appended at once.
char* PutZeroPadded(char* out, std::uint32_t value, std::size_t width)
{
    std::size_t size = 1;
    for (std::uint32_t rest = value / 10; rest != 0; rest /= 10) {
        ++size;
    }
    size = std::max(size, width);
    // From the last digit back; once the value is used up, the zeros.
    for (char* digit = out + size; digit != out; value /= 10) {
        *--digit = static_cast<char>('0' + value % 10);
    }
    return out + size;
}

std::string_view CLocaleWeekdayAbbreviation(std::chrono::weekday day)
{
    static constexpr std::string_view names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return names[day.c_encoding()];
}

std::string DateTextFormat::Format(const std::chrono::year_month_day& ymd) const
{
    std::string text;
    Append(text, ymd);
    return text;
}

void DateTextFormat::Append(std::string& text, const std::chrono::year_month_day& ymd) const
{
    // Each part has a fixed number of digits here (the year [1, 9999], the
    // month and the day two), so they are written straight into place:
    // PutZeroPadded's counting of digits took most of a row's instructions.
    const auto y = static_cast<unsigned>(static_cast<int>(ymd.year()));
    const auto m = static_cast<unsigned>(ymd.month());
    const auto d = static_cast<unsigned>(ymd.day());
    const char date[] = {
        static_cast<char>('0' + y / 1000),     static_cast<char>('0' + y / 100 % 10),
        static_cast<char>('0' + y / 10 % 10),  static_cast<char>('0' + y % 10),
        '/',
        static_cast<char>('0' + m / 10),       static_cast<char>('0' + m % 10),
        '/',
        static_cast<char>('0' + d / 10),       static_cast<char>('0' + d % 10),
    };
    text.append(date, sizeof date);
    text += weekday_suffixes_[std::chrono::weekday{std::chrono::sys_days{ymd}}.c_encoding()];
}

void DateTextFormat::set_weekday_name(std::size_t weekday, std::string_view name)
{
    std::string& suffix = weekday_suffixes_[weekday];
    suffix = '(';
    suffix += name;
    suffix += ')';
}

}  // namespace twnalo
