#include "calendar/iso_date.h"

#include <charconv>
#include <cstdio>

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

}  // namespace

std::string IsoDateText(std::int32_t year, unsigned month, unsigned day)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(year), month, day);
    return text;
}

std::string IsoDate(const std::chrono::year_month_day& date)
{
    return IsoDateText(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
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
