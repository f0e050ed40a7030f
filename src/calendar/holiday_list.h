#pragma once
// The holidays of one year, listed from a rule file: a pure function of the
// file and the year, whose value the window and nalo each show in their way.
//
// Every definition line, in file order, is evaluated for the year: a date
// makes a holiday, a bad definition is recorded by its line number and the
// listing goes on. A line that names a day that does not exist ends the
// listing there: nothing after it is evaluated. Holidays keep file order;
// there is no sorting and no removal of duplicates.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/rule_file.h"

namespace twnalo {

struct ListedHoliday {
    std::chrono::year_month_day date;
    std::string name;  // UTF-8, of the field the listing was asked for
    std::int64_t line_number = 0;
};

// A malformed definition line met while listing.
struct BadHolidayLine {
    std::int64_t line_number = 0;
};

// Which field of a rule line names its holiday in a listing.
enum class NameField {
    kFirst,    // the name, in the shipped file Japanese
    kEnglish,  // the sixth field, the English name; the first where a line has none
};

// The name def gives its holiday in a listing by names. Inline: a listing
// of the covered years asks it of every holiday, some 3,400 calls.
inline std::string_view HolidayName(const HolidayDef& def, NameField names)
{
    const bool english = names == NameField::kEnglish && !def.english_name().empty();
    return english ? def.english_name() : def.name;
}

struct HolidayListing {
    // A line that names a day that does not exist; the date encoder's
    // message (kDateConvertErrorMessage) tells of it wherever it is shown.
    struct NoSuchDay {
        std::int64_t line_number = 0;
        // The date the line asked for, each part in 16 bits as the encoder
        // was handed it (HolidayDefDiagnosis).
        std::uint16_t year = 0, month = 0, day = 0;
    };
    using Entry = std::variant<ListedHoliday, BadHolidayLine>;

    std::int32_t year = 0;
    std::vector<Entry> entries;            // in line order, as a reader of the file meets them
    std::optional<NoSuchDay> no_such_day;  // after every entry

    // The holidays of entries, in line order. A plain loop rather than a
    // filtered view: clang 14, which builds the fuzz targets, cannot compile
    // the views of libstdc++ 12.
    std::vector<std::reference_wrapper<const ListedHoliday>> holidays() const
    {
        std::vector<std::reference_wrapper<const ListedHoliday>> out;
        for (const Entry& e : entries) {
            if (const ListedHoliday* h = std::get_if<ListedHoliday>(&e)) {
                out.push_back(*h);
            }
        }
        return out;
    }
};

// The listing of year from file, each holiday named by names.
HolidayListing ListHolidays(const RuleFile& file, std::int32_t year, NameField names = NameField::kFirst);

// The holidays of listing on date, in line order.
std::vector<ListedHoliday> HolidaysOn(const HolidayListing& listing, const std::chrono::year_month_day& date);

}  // namespace twnalo
