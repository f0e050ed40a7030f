/*
 * Compares two sets of holidays year by year. The official days are sorted once, through pointers;
 * for each year they and that year's listing are gathered by day in a map, and a day whose sides
 * share no name becomes a row. One overload counts the rows and hands them to a callback, and the
 * other calls it with a callback that collects them.
 */
#include "calendar/official_compare.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace twnalo {
namespace {

using std::chrono::sys_days;

// What each side has on one day.
struct Day {
    // Borrowed pointers, used within one year's pass; a row copies what they point to.
    std::vector<const ListedHoliday*> ours;
    std::vector<const OfficialDay*> theirs;
};

bool same_name(const Day& day)
{
    // One shared name is enough: ours A and B against theirs B agree, and A gives no row.
    for (const ListedHoliday* h : day.ours) {
        for (const OfficialDay* o : day.theirs) {
            if (h->name == o->name) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::pair<std::int32_t, std::int32_t> YearsOf(const std::vector<OfficialDay>& days)
{
    // On an empty list both iterators would be end(), which must not be dereferenced below.
    const auto [low, high] = std::minmax_element(days.begin(), days.end(), [](const auto& a, const auto& b) {
        return a.date < b.date;
    });
    return {static_cast<int>(low->date.year()), static_cast<int>(high->date.year())};
}

OfficialComparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings,
                                       const std::function<void(const ComparisonRow&)>& on_row)
{
    using Kind = ComparisonRow::Kind;
    OfficialComparison c;
    // The days by date; on one date in the list's order.
    std::vector<const OfficialDay*> by_date;
    by_date.reserve(days.size());
    for (const OfficialDay& day : days) {
        by_date.push_back(&day);
    }
    std::stable_sort(by_date.begin(), by_date.end(), [](const auto* a, const auto* b) { return a->date < b->date; });
    std::tie(c.first_year, c.last_year) = YearsOf(days);

    const auto found = [&](const ComparisonRow& row) {
        // The kind's value is the index, so a new kind needs a longer counts array.
        ++c.counts[static_cast<std::size_t>(row.kind)];
        on_row(row);
    };
    // Runs on across the years and never goes back, which works because by_date is sorted and the
    // loop starts at its first year.
    auto theirs = by_date.begin();
    // Years without official days are visited too: with days in 1955 and 1957 alone, each day
    // listed for 1956 becomes kExtra.
    for (std::int32_t year = c.first_year; year <= c.last_year; ++year) {
        std::map<sys_days, Day> by_day;
        for (const ListedHoliday& h : listings.Of(year).holidays()) {
            by_day[sys_days{h.date}].ours.push_back(&h);
        }
        for (; theirs != by_date.end() && static_cast<int>((*theirs)->date.year()) == year; ++theirs) {
            // A date given again under the same name says nothing new.
            std::vector<const OfficialDay*>& on_day = by_day[sys_days{(*theirs)->date}].theirs;
            if (std::none_of(on_day.begin(), on_day.end(),
                             [&](const OfficialDay* o) { return o->name == (*theirs)->name; })) {
                on_day.push_back(*theirs);
            }
        }
        for (const auto& [when, day] : by_day) {
            Kind kind = Kind::kOtherName;
            // A map entry exists only because one side added to it, so a day without ours has
            // theirs.
            if (day.ours.empty()) {
                kind = Kind::kMissing;
            } else if (day.theirs.empty()) {
                kind = Kind::kExtra;
            } else if (same_name(day)) {
                continue;
            }
            ComparisonRow row{kind, std::chrono::year_month_day{when}, {}, {}};
            for (const ListedHoliday* h : day.ours) {
                row.ours.push_back(*h);
            }
            for (const OfficialDay* o : day.theirs) {
                row.theirs.push_back(*o);
            }
            // The row ends with this iteration, so on_row must copy what it wants to keep.
            found(row);
        }
    }
    return c;
}

OfficialComparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings)
{
    std::vector<ComparisonRow> rows;
    OfficialComparison c = CompareWithOfficial(days, listings, [&](const ComparisonRow& row) { rows.push_back(row); });
    c.rows = std::move(rows);
    return c;
}

}  // namespace twnalo
