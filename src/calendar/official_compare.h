#pragma once
// The listings of a rule file against the official list of the Cabinet
// Office (official_list.h), for every year that the official list covers,
// as rows of differences; nalo compare words them.
//
// The official list calls every substitute and citizens' holiday "休日": a
// day that both sides have under other names is a row of its own kind.
// Each date is one row at most, so that the counts are counts of days: a
// date that the official list gives twice is one day.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "calendar/holiday_reason.h"
#include "calendar/official_list.h"

namespace twnalo {

struct ComparisonRow {
    enum class Kind {
        kMissing,    // theirs alone: an official day the rule file does not list
        kExtra,      // ours alone: a listed holiday the official list lacks
        kOtherName,  // both have the day, under no name in common
    };
    Kind kind = Kind::kMissing;
    std::chrono::year_month_day date;
    // Every holiday of each side on the day, in their order; the official
    // list's each name once. kMissing has none of ours, kExtra none of theirs.
    std::vector<ListedHoliday> ours;
    std::vector<OfficialDay> theirs;
};

struct OfficialComparison {
    std::int32_t first_year = 0, last_year = 0;  // the official list's years
    std::vector<ComparisonRow> rows;             // in date order, when kept
    std::array<int, 3> counts{};                 // the rows of each kind

    int Count(ComparisonRow::Kind kind) const { return counts[static_cast<std::size_t>(kind)]; }
};

// The first and the last of the years of days (not empty).
std::pair<std::int32_t, std::int32_t> YearsOf(const std::vector<OfficialDay>& days);

// Compares days (not empty) with the listings of the years from the first
// of their years to the last, a year at a time: each row goes to on_row as
// it is found, in date order, and is counted; rows stays empty. Memory stays
// that of one year's listing and the days, for any range.
OfficialComparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings,
                                       const std::function<void(const ComparisonRow&)>& on_row);

// The same, with every row kept in rows.
OfficialComparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings);

}  // namespace twnalo
