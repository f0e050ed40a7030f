#include "calendar/iso_date.h"

#include <algorithm>
#include <charconv>

#include "platform/date_text.h"

namespace twnalo {
namespace {

// The number of the count ASCII digits at text[pos]; nullopt when another
// byte stands among them.
std::optional<unsigned> digits(std::string_view text, std::size_t pos, std::size_t count)
{
    unsigned value = 0;
    const char* const end = text.data() + pos + count;
    const auto [stop, error] = std::from_chars(text.data() + pos, end, value);
    if (error != std::errc() || stop != end) {  // no sign: unsigned from_chars takes none
        return std::nullopt;
    }
    return value;
}

// The numbers as printf's "%04d", "%02u" and "%02u" write them, with
// separator between them.
std::string date_text(std::int32_t year, unsigned month, unsigned day, std::string_view separator)
{
    char text[48];
    char* end = text;
    if (year < 0) {
        *end++ = '-';  // "%04d": the sign counts towards the width
        end = PutZeroPadded(end, static_cast<std::uint32_t>(-std::int64_t{year}), 3);
    } else {
        end = PutZeroPadded(end, static_cast<std::uint32_t>(year), 4);
    }
    end = std::copy(separator.begin(), separator.end(), end);  // at most one character
    end = PutZeroPadded(end, month, 2);
    end = std::copy(separator.begin(), separator.end(), end);
    end = PutZeroPadded(end, day, 2);
    return std::string(text, end);
}

}  // namespace

std::string IsoDateText(std::int32_t year, unsigned month, unsigned day)
{
    return date_text(year, month, day, "-");
}

std::string IsoDate(const std::chrono::year_month_day& date)
{
    return IsoDateText(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string IsoBasicDate(const std::chrono::year_month_day& date)
{
    return date_text(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), "");
}

std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = digits(text, 0, 4), m = digits(text, 5, 2), d = digits(text, 8, 2);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    // Two digits fit chrono's month and day, which keep one byte each.
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(*y)}, std::chrono::month{*m},
                                       std::chrono::day{*d}};
}

}  // namespace twnalo
