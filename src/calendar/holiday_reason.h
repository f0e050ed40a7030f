#pragma once
// Why a listed day is a holiday: the rule line that gives it, that rule in
// structured form, and for a substitute holiday (kSubstituteHolidayName) or
// a citizens' holiday (kCitizensHolidayName) the holidays that make it one.
//
// The holidays that make a day a substitute or a citizens' holiday are
// looked up in the listings of the same rule file, never derived from the
// calendar: a file is free to name a day 振替休日 that no Sunday holiday
// stands behind (a company's own day off), and such a day is explained by
// its rule alone. Only the names of the first field are looked at.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/rule_file.h"

namespace twnalo {

inline constexpr char kSubstituteHolidayName[] = "振替休日";
inline constexpr char kCitizensHolidayName[] = "国民の休日";

// The listings of one rule file by year, each made at its first use and kept
// while the years asked for stay beside it: a reason looks at most a week
// back and a day on, into the year before or after, and NextAfter walks on a
// year at a time, so three years are all it ever holds, for any range of
// days asked about. The file must outlive it.
class HolidayListings {
public:
    explicit HolidayListings(const RuleFile& file) : file_(&file) {}

    const RuleFile& File() const { return *file_; }

    // Keeps listing, made of this file elsewhere, as its year's listing.
    const HolidayListing& Keep(HolidayListing listing);

    // The listing of year. It stays valid until a year more than one away
    // from its own is asked for or kept.
    const HolidayListing& Of(std::int32_t year);

    // The holidays on date, in file order.
    std::vector<ListedHoliday> On(const std::chrono::year_month_day& date);

    // The first holiday after date (the earliest day; on that day the first
    // in file order), looked for up to the end of last_year; nullopt when
    // there is none by then.
    std::optional<ListedHoliday> NextAfter(const std::chrono::year_month_day& date, std::int32_t last_year);

private:
    // Lets go of the listings of the years more than one away from year.
    void keep_beside(std::int32_t year);

    const RuleFile* file_;
    std::map<std::int32_t, HolidayListing> years_;
};

// A rule line in structured form, as it held in the holiday's year.
struct HolidayRule {
    // kFixedDay: day of month; kNthWeekday: the nth weekday of month;
    // kEquinox: the equinox of month 3 (vernal) or 9 (autumnal); kOther: an
    // n-th weekday rule outside the usual numbers ("w9d1"), see rule_field.
    DayRuleForm form = DayRuleForm::kFixedDay;
    unsigned month = 0;  // [1, 12]
    unsigned day = 0;    // kFixedDay: [1, 31]
    int nth = 0;         // kNthWeekday: [1, 5]
    int weekday = 0;     // kNthWeekday: [1, 7], 1 = Sunday
    std::string rule_field;  // the day rule as written, UTF-8
    std::int32_t first_year = 0;
    std::optional<std::int32_t> last_year;  // none: every year from first_year on

    bool one_year() const { return last_year && *last_year == first_year; }
};

struct HolidayReason {
    enum class Kind {
        kRuleOnly,     // nothing beyond the rule, or the listing does not bear the name out
        kSubstitute,   // in place of `first`, the holiday on the Sunday before
        kCitizensDay,  // between `first`, the day before, and `second`, the day after
    };
    Kind kind = Kind::kRuleOnly;
    ListedHoliday first;
    ListedHoliday second;
};

struct HolidayExplanation {
    ListedHoliday holiday;
    std::string line;  // the rule line as written, UTF-8
    HolidayRule rule;
    HolidayReason reason;
};

// Explains holiday, a holiday of listings.Of(its year). A substitute
// holiday stands in for the holiday on the nearest Sunday before it when
// every day from that Sunday up to it is a holiday; a citizens' holiday
// lies between two days that are holidays. Either may be looked up in the
// year before or after.
HolidayExplanation ExplainHoliday(HolidayListings& listings, const ListedHoliday& holiday);

}  // namespace twnalo
