#pragma once
// One year as a wall calendar shows it: twelve months of weeks from Sunday,
// as Japanese wall calendars begin them, each day marked as a holiday, a
// Saturday or a Sunday; each month's holidays in date order; and the days
// off of each month and of the year as nalo workdays counts them by default
// (Saturdays, Sundays and the listed holidays). A value made once from a
// year's listing, which each drawing of it (HTML, SVG) only lays out.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "words/words.h"

namespace twnalo {

struct PageDay {
    unsigned day = 0;  // [1, 31]
    bool holiday = false;
};

// The colour a wall calendar gives a day: Sundays and holidays red (a
// Saturday holiday too), other Saturdays blue.
enum class DayColour { kPlain, kRed, kBlue };

struct PageHoliday {
    std::chrono::year_month_day date;
    std::string name;  // UTF-8 as the rule file gives it: outside input
};

struct PageMonth {
    unsigned month = 0;  // [1, 12]
    // Always kWeeksShown weeks, [0] Sunday ... [6] Saturday; no day where
    // the week lies in the month before or after.
    std::vector<std::array<std::optional<PageDay>, 7>> weeks;
    std::vector<PageHoliday> holidays;  // by date, file order within a date
    std::int64_t days_off = 0;
};

struct YearPage {
    std::int32_t year = 0;
    std::vector<EraYear> eras;  // the year's eras, which its title names
    std::array<PageMonth, 12> months;
    std::int64_t days_off = 0;
};

// The most weeks a month touches; every month is given as many, so that the
// months of a row line up.
inline constexpr std::size_t kWeeksShown = 6;

// The colour of a day whose column (0 = Sunday) is weekday.
DayColour ColourOf(const PageDay& day, std::size_t weekday);

// The page of year, which must be covered (1900 to 2099, asserted), from the
// holidays its listing gave (every rule file's, in their order); a holiday
// of another year is left out, and a day that two holidays share is one day
// off.
YearPage MakeYearPage(std::int32_t year, const std::vector<ListedHoliday>& holidays);

}  // namespace twnalo
