#include "calendar/iso_date.h"

#include <algorithm>

#include "calendar/covered_years.h"
#include "platform/code_page.h"
#include "platform/date_text.h"

namespace twnalo {
namespace {

// The number that the n ASCII digits at text write; -1 when one is no
// digit. Four digits cannot overflow. n is a template argument, known where
// it is called, so that the loop unrolls: annotate reads a date a row, and
// with n an argument of the call a row runs 869 instructions instead of 859
// (scripts/bench_instructions.sh).
template <std::size_t n>
constexpr int digits(const char* text)
{
    int value = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (!IsAsciiDigit(text[k])) {
            return -1;
        }
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

// A month's or a day's number of one or two digits; -1 for other text.
constexpr int one_or_two_digits(std::string_view text)
{
    return text.size() == 1 ? digits<1>(text.data()) : text.size() == 2 ? digits<2>(text.data()) : -1;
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
    const int y = digits<4>(text.data());
    int m = -1, d = -1;
    if (text[4] == '-') {
        if (text.size() != 10 || text[7] != '-') {
            return std::nullopt;
        }
        m = digits<2>(text.data() + 5);
        d = digits<2>(text.data() + 8);
    } else if (text[4] == '/') {
        const std::size_t second = text.find('/', 5);
        if (!forms.slashed || second == std::string_view::npos) {
            return std::nullopt;
        }
        m = one_or_two_digits(text.substr(5, second - 5));
        d = one_or_two_digits(text.substr(second + 1));
    } else {
        if (!forms.basic || text.size() != 8) {
            return std::nullopt;
        }
        m = digits<2>(text.data() + 4);
        d = digits<2>(text.data() + 6);
    }
    if (y < 0 || m < 0 || d < 0) {
        return std::nullopt;
    }
    // Two digits fit chrono's month and day, which keep one byte each.
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                       std::chrono::day{static_cast<unsigned>(d)}};
}

std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text)
{
    return ReadDateText(text, {});
}

std::optional<std::chrono::year_month_day> ReadDataDate(std::string_view text)
{
    // The forms spelled out as constants: given kDataDateForms, an object,
    // GCC 12 calls ReadDateText instead of inlining it, some 10 instructions
    // more a row of annotate (callgrind, 1 million rows).
    const auto date = ReadDateText(text, {.slashed = kDataDateForms.slashed, .basic = kDataDateForms.basic});
    return date && IsCoveredDay(*date) ? date : std::nullopt;
}

}  // namespace twnalo
