#include "calendar/official_list.h"

#include "platform/code_page.h"

namespace twnalo {
namespace {

using namespace std::chrono;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the digits of text from pos on, at least one and at most max_digits;
// nullopt otherwise.
std::optional<unsigned> digits(std::string_view text, std::size_t& pos, std::size_t max_digits)
{
    unsigned value = 0;
    const std::size_t start = pos;
    while (pos < text.size() && is_digit(text[pos]) && pos - start < max_digits) {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        ++pos;
    }
    if (pos == start || (pos < text.size() && is_digit(text[pos]))) {
        return std::nullopt;
    }
    return value;
}

struct DateField {
    std::optional<year_month_day> date;
    std::string error;
};

// "YYYY/M/D" (month and day of one or two digits) or "YYYY-MM-DD".
DateField parse_date(std::string_view field)
{
    DateField r;
    const auto not_a_date = [&] {
        r.error = "not a date (YYYY/M/D or YYYY-MM-DD): '" + std::string(field) + "'";
        return r;
    };
    std::size_t pos = 0;
    const auto y = digits(field, pos, 4);
    if (!y || pos != 4 || pos == field.size() || (field[pos] != '/' && field[pos] != '-')) {
        return not_a_date();
    }
    const char separator = field[pos++];
    const bool iso = separator == '-';
    const std::size_t month_start = pos;
    const auto m = digits(field, pos, 2);
    if (!m || (iso && pos - month_start != 2) || pos == field.size() || field[pos] != separator) {
        return not_a_date();
    }
    const std::size_t day_start = ++pos;
    const auto d = digits(field, pos, 2);
    if (!d || (iso && pos - day_start != 2) || pos != field.size()) {
        return not_a_date();
    }
    const year_month_day date{year{static_cast<int>(*y)}, month{*m}, day{*d}};
    if (!date.ok()) {
        r.error = "no such day: '" + std::string(field) + "'";
        return r;
    }
    if (*y < kOfficialFirstYear || *y > kOfficialLastYear) {
        r.error = "year outside " + std::to_string(kOfficialFirstYear) + " to " +
                  std::to_string(kOfficialLastYear) + ": '" + std::string(field) + "'";
        return r;
    }
    r.date = date;
    return r;
}

std::string_view unquoted(std::string_view name)
{
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

// The text as UTF-8: as it is when it is UTF-8 (a byte-order mark dropped),
// converted from code page 932 otherwise.
std::string utf8_text(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return ConvertToUtf8(bytes, "CP932");
}

}  // namespace

OfficialList ReadOfficialList(std::string_view bytes)
{
    OfficialList list;
    const std::string text = utf8_text(bytes);
    std::int64_t line_number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++line_number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t comma = line.find(',');
        const std::string_view first = line.substr(0, comma);
        if (line_number == 1 && (first.empty() || !is_digit(first.front()))) {
            continue;  // the header
        }
        if (comma == std::string_view::npos) {
            list.error = OfficialList::Error{line_number, "a row without a comma (date,name)"};
            return list;
        }
        DateField date = parse_date(first);
        if (!date.date) {
            list.error = OfficialList::Error{line_number, std::move(date.error)};
            return list;
        }
        std::string_view name = line.substr(comma + 1);
        name = unquoted(name.substr(0, name.find(',')));
        if (name.empty()) {
            list.error = OfficialList::Error{line_number, "a row without a name"};
            return list;
        }
        list.days.push_back({*date.date, std::string(name), line_number});
    }
    return list;
}

}  // namespace twnalo
