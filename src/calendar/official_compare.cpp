#include "calendar/official_compare.h"

#include <algorithm>
#include <map>

namespace twnalo {
namespace {

using std::chrono::sys_days;

// What each side has on one day.
struct Day {
    std::vector<const ListedHoliday*> ours;
    std::vector<const OfficialDay*> theirs;
};

bool same_name(const Day& day)
{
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

int OfficialComparison::Count(ComparisonRow::Kind kind) const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r.kind == kind; }));
}

OfficialComparison CompareWithOfficial(const std::vector<OfficialDay>& days, HolidayListings& listings)
{
    using Kind = ComparisonRow::Kind;
    OfficialComparison c;
    const auto [low, high] = std::minmax_element(days.begin(), days.end(), [](const auto& a, const auto& b) {
        return a.date < b.date;
    });
    c.first_year = static_cast<int>(low->date.year());
    c.last_year = static_cast<int>(high->date.year());

    std::map<sys_days, Day> by_day;
    for (std::int32_t year = c.first_year; year <= c.last_year; ++year) {
        for (const ListedHoliday& h : listings.Of(year).holidays()) {
            by_day[sys_days{h.date}].ours.push_back(&h);
        }
    }
    for (const OfficialDay& day : days) {
        // A date given again under the same name says nothing new.
        std::vector<const OfficialDay*>& theirs = by_day[sys_days{day.date}].theirs;
        if (std::none_of(theirs.begin(), theirs.end(), [&](const OfficialDay* o) { return o->name == day.name; })) {
            theirs.push_back(&day);
        }
    }
    for (const auto& [when, day] : by_day) {
        Kind kind = Kind::kOtherName;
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
        c.rows.push_back(std::move(row));
    }
    return c;
}

}  // namespace twnalo
