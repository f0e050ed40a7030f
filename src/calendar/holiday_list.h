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
#include <optional>
#include <string>
#include <vector>

#include "calendar/rule_file.h"

namespace twnalo {

// "祝日定義ファイル <line_number> 行の祝日定義に誤りがありました。"
std::string BadHolidayLineMessage(std::int64_t line_number);

struct ListedHoliday {
    std::chrono::year_month_day date;
    std::string name;  // UTF-8, of the field the listing was asked for
    std::int64_t line_number = 0;
};

// Which field of a rule line names its holiday in a listing.
enum class NameField {
    kFirst,    // the name, in the shipped file Japanese
    kEnglish,  // the sixth field, the English name; the first where a line has none
};

struct HolidayListing {
    // A line that names a day that does not exist, and the date encoder's
    // message for it.
    struct NoSuchDay {
        std::int64_t line_number = 0;
        std::string message;
    };

    std::int32_t year = 0;
    std::vector<ListedHoliday> holidays;      // in file order
    std::vector<std::int64_t> malformed_lines;  // in file order
    std::optional<NoSuchDay> no_such_day;     // after every line above
};

// The listing of year from file, each holiday named by names.
HolidayListing ListHolidays(const RuleFile& file, std::int32_t year, NameField names = NameField::kFirst);

// Hands each holiday to on_holiday and each malformed line's number to
// on_malformed, in the order of their lines, as a reader of the file meets
// them.
template <class OnHoliday, class OnMalformed>
void ReplayInLineOrder(const HolidayListing& listing, OnHoliday&& on_holiday, OnMalformed&& on_malformed)
{
    auto bad = listing.malformed_lines.begin();
    for (const ListedHoliday& holiday : listing.holidays) {
        for (; bad != listing.malformed_lines.end() && *bad < holiday.line_number; ++bad) {
            on_malformed(*bad);
        }
        on_holiday(holiday);
    }
    for (; bad != listing.malformed_lines.end(); ++bad) {
        on_malformed(*bad);
    }
}

}  // namespace twnalo
