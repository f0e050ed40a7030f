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

std::string DateTextFormat::Format(const std::chrono::year_month_day& ymd) const
{
    std::string text;
    Append(text, ymd);
    return text;
}

void DateTextFormat::Append(std::string& text, const std::chrono::year_month_day& ymd) const
{
    char date[32];
    char* end = PutZeroPadded(date, static_cast<unsigned>(static_cast<int>(ymd.year())), 4);  // [1, 9999]
    *end++ = '/';
    end = PutZeroPadded(end, static_cast<unsigned>(ymd.month()), 2);
    *end++ = '/';
    end = PutZeroPadded(end, static_cast<unsigned>(ymd.day()), 2);
    *end++ = '(';
    text.append(date, end);
    text += weekday_names_[static_cast<std::size_t>(DayOfWeek(ymd) - 1)];
    text += ')';
}

}  // namespace twnalo
