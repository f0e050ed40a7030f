#include "calendar/iso_date.h"

#include <algorithm>

#include "calendar/covered_years.h"
#include "platform/code_page.h"
#include "platform/date_text.h"

namespace twnalo {
namespace {

// The number that text, one to four ASCII digits, writes; nullopt for other
// text. Four digits cannot overflow.
std::optional<unsigned> number(std::string_view text)
{
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (!IsAsciiDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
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

std::optional<std::chrono::year_month_day> ReadDateText(std::string_view text, DateForms forms)
{
    if (text.size() < 8) {
        return std::nullopt;  // the shortest form, "YYYYMMDD" or "YYYY/M/D"
    }
    const std::string_view year_text = text.substr(0, 4);
    std::string_view month_text, day_text;
    if (text[4] == '-') {
        if (text.size() != 10 || text[7] != '-') {
            return std::nullopt;
        }
        month_text = text.substr(5, 2);
        day_text = text.substr(8);
    } else if (text[4] == '/') {
        const std::size_t second = text.find('/', 5);
        if (!forms.slashed || second == std::string_view::npos) {
            return std::nullopt;
        }
        month_text = text.substr(5, second - 5);
        day_text = text.substr(second + 1);
        if (month_text.size() > 2 || day_text.size() > 2) {
            return std::nullopt;
        }
    } else {
        if (!forms.basic || text.size() != 8) {
            return std::nullopt;
        }
        month_text = text.substr(4, 2);
        day_text = text.substr(6);
    }
    const auto y = number(year_text), m = number(month_text), d = number(day_text);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    // Two digits fit chrono's month and day, which keep one byte each.
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(*y)}, std::chrono::month{*m},
                                       std::chrono::day{*d}};
}

std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text)
{
    return ReadDateText(text, {});
}

std::optional<std::chrono::year_month_day> ReadDataDate(std::string_view text)
{
    const auto date = ReadDateText(text, {.slashed = true, .basic = true});
    return date && IsCoveredDay(*date) ? date : std::nullopt;
}

}  // namespace twnalo
