#pragma once
// The answer to "why is this day a holiday?" for a day, from the listings
// of each rule file of a run: each holiday on it explained from its own
// file's listings, or, for a day without one, the next holiday after it.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/holiday_reason.h"

namespace twnalo {

// The listings of one rule file, and the name the answer gives the file.
struct NamedListings {
    std::string file;
    HolidayListings listings;
};

// A holiday explained from the listings of the file it comes from.
struct WhyHoliday {
    HolidayExplanation explanation;
    std::string file;
};

// The answer for one day: its holidays explained, or, when it has none, the
// next holiday after it (none when there is none by the last covered year,
// or the year after the day's own when that is later).
struct WhyAnswer {
    std::chrono::year_month_day date;
    std::vector<WhyHoliday> holidays;
    std::optional<ListedHoliday> next;
};

// The answer for date from each file, the main file first. A holiday is
// explained from its own file's listings alone.
WhyAnswer AnswerWhy(std::vector<NamedListings>& files, const std::chrono::year_month_day& date);

}  // namespace twnalo
