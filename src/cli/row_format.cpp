#include "cli/row_format.h"

#include <charconv>
#include <cstdio>

#include "cli/csv_format.h"
#include "cli/ics_format.h"
#include "cli/json_format.h"
#include "cli/text_format.h"

namespace twnalo::cli {
namespace {

// The number in text[pos, pos + count), all digits; nullopt otherwise.
std::optional<unsigned> digits_at(std::string_view text, std::size_t pos, std::size_t count)
{
    unsigned value = 0;
    const char* const first = text.data() + pos;
    const char* const last = first + count;
    for (const char* p = first; p != last; ++p) {
        if (*p < '0' || *p > '9') {
            return std::nullopt;
        }
    }
    std::from_chars(first, last, value);
    return value;
}

}  // namespace

std::unique_ptr<RowFormat> MakeRowFormat(Format format, bool query_names)
{
    switch (format) {
    case Format::kCsv:
        return std::make_unique<CsvFormat>();
    case Format::kJson:
        return std::make_unique<JsonFormat>();
    case Format::kIcs:
        return std::make_unique<IcsFormat>();
    case Format::kText:
        break;
    }
    if (query_names) {
        return std::make_unique<NameFormat>();
    }
    return std::make_unique<TextFormat>();
}

std::optional<std::chrono::year_month_day> RowDate(std::string_view date_text)
{
    if (date_text.size() < 10 || date_text[4] != '/' || date_text[7] != '/') {
        return std::nullopt;
    }
    const auto y = digits_at(date_text, 0, 4);
    const auto m = digits_at(date_text, 5, 2);
    const auto d = digits_at(date_text, 8, 2);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*y)}, std::chrono::month{*m},
                                           std::chrono::day{*d}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::string IsoDate(const std::chrono::year_month_day& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace twnalo::cli
