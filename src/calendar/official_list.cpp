#include "calendar/official_list.h"

#include <functional>
#include <map>

#include "calendar/iso_date.h"
#include "platform/code_page.h"

namespace twnalo {
namespace {

using namespace std::chrono;

struct DateField {
    std::optional<year_month_day> date;
    OfficialList::Error::Kind error = OfficialList::Error::Kind::kNotADate;  // when there is no date
};

// "YYYY/M/D" (month and day of one or two digits) or "YYYY-MM-DD".
DateField parse_date(std::string_view field)
{
    using Kind = OfficialList::Error::Kind;
    const std::optional<year_month_day> date = ReadDateText(field, {.slashed = true});
    if (!date) {
        return {std::nullopt, Kind::kNotADate};
    }
    if (!date->ok()) {
        return {std::nullopt, Kind::kNoSuchDay};
    }
    if (!IsCoveredYear(static_cast<int>(date->year()))) {
        return {std::nullopt, Kind::kYearOutside};
    }
    return {date, Kind::kNotADate};
}

std::string_view unquoted(std::string_view name)
{
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

// The text's pieces as UTF-8. The list's structure (digits, "/", "-",
// ",", the quote, CR and LF) is ASCII, which code page 932 never uses as the
// second byte of a character, so a code page 932 text is cut as it is and
// only its names and the field of an error are converted: a few dozen names stand for
// a thousand rows.
class Utf8Pieces {
public:
    explicit Utf8Pieces(bool utf8) : utf8_(utf8) {}

    std::string operator()(std::string_view piece)
    {
        if (utf8_) {
            return std::string(piece);
        }
        auto [it, fresh] = converted_.try_emplace(std::string(piece));
        if (fresh) {
            it->second = Cp932ToUtf8(piece);
        }
        return it->second;
    }

private:
    bool utf8_;
    std::map<std::string, std::string, std::less<>> converted_;
};

}  // namespace

OfficialList ReadOfficialList(std::string_view bytes)
{
    OfficialList list;
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    Utf8Pieces utf8(IsValidUtf8(bytes));
    using Kind = OfficialList::Error::Kind;
    const auto fail = [&](std::int64_t line_number, Kind kind, std::string field = {}) {
        list.error = OfficialList::Error{line_number, kind, std::move(field)};
        return list;
    };
    std::int64_t line_number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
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
        if (line_number == 1 && (first.empty() || !IsAsciiDigit(first.front()))) {
            continue;  // the header
        }
        if (comma == std::string_view::npos) {
            return fail(line_number, Kind::kNoComma);
        }
        const DateField date = parse_date(first);
        if (!date.date) {
            return fail(line_number, date.error, utf8(first));
        }
        std::string_view name = line.substr(comma + 1);
        name = unquoted(name.substr(0, name.find(',')));
        if (name.empty()) {
            return fail(line_number, Kind::kNoName);
        }
        list.days.push_back({*date.date, utf8(name), line_number});
    }
    return list;
}

}  // namespace twnalo
