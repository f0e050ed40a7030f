/*
 * Traces a listed holiday back to the definition line that gives it and, for the two special
 * names, to the holidays around it. ExplainHoliday finds the definition by line number, rule_of
 * evaluates it again for the holiday's year, and substitute_reason or citizens_reason then asks
 * the listings about nearby days. These lookups go through one cache that drops listings as other
 * years are asked for, so holidays are handed on as copies, not as references into a listing.
 */
#include "calendar/holiday_reason.h"

#include <algorithm>
#include <cstdlib>

#include "platform/app_assert.h"
#include "calendar/date.h"

namespace twnalo {
namespace {

using namespace std::chrono;

constexpr int kSunday = 1;

// A substitute holiday follows its Sunday within a week.
constexpr int kLongestSubstituteRun = 7;

year_month_day day_after(const year_month_day& date, int count)
{
    // Going through sys_days carries over month and year ends: 1 January 2026 with count -1 gives
    // 31 December 2025.
    return year_month_day{sys_days{date} + days{count}};
}

// The holiday that a day is known by: the first of its holidays in file
// order that is neither a substitute nor a citizens' holiday itself, or the
// first of all when each is one.
const ListedHoliday& principal(const std::vector<ListedHoliday>& on_day)
{
    for (const ListedHoliday& h : on_day) {
        if (h.name != kSubstituteHolidayName && h.name != kCitizensHolidayName) {
            return h;
        }
    }
    // on_day must not be empty; both callers test that first. The result refers into on_day, so
    // they copy it while their vector lives.
    return on_day.front();
}

HolidayRule rule_of(const RuleFile& file, const HolidayDef& def, std::int32_t year)
{
    const HolidayDefDiagnosis d = EvaluateHolidayDef(def, year);
    HolidayRule rule;
    rule.month = d.month;
    rule.day = d.day;
    rule.rule_field = file.Utf8(def.rule_field);
    rule.first_year = def.first_year.value_or(year);
    if (!def.open_ended()) {
        rule.last_year = def.last_year;
    }
    const HolidayDayRule& day_rule = def.day_rule;
    rule.form = day_rule.form;  // never kOther when listed: such a line yields nothing
    if (rule.form == DayRuleForm::kNthWeekday) {
        const WeekdayRule& w = day_rule.weekday;
        // "w2d2" passes as nth 2, weekday 2. "w9d1" becomes kOther with nth and weekday left at 0,
        // so its text has to come from rule_field.
        if (w.n >= 1 && w.n <= 5 && w.k >= 1 && w.k <= 7) {
            rule.nth = w.n;
            rule.weekday = w.k;
        } else {
            rule.form = DayRuleForm::kOther;
        }
    }
    return rule;
}

HolidayReason substitute_reason(HolidayListings& listings, const year_month_day& date)
{
    HolidayReason reason;
    // For a substitute on Wednesday 6 May 2026 this steps over the holidays of 5 and 4 May and
    // stops at Sunday 3 May. Seven steps back always include one Sunday.
    for (int back = 1; back <= kLongestSubstituteRun; ++back) {
        const year_month_day day = day_after(date, -back);
        const std::vector<ListedHoliday> on_day = listings.On(day);
        if (on_day.empty()) {
            break;  // a working day between: no Sunday holiday stands behind it
        }
        if (DayOfWeek(day) == kSunday) {
            reason.kind = HolidayReason::Kind::kSubstitute;
            reason.first = principal(on_day);
            break;
        }
    }
    return reason;
}

HolidayReason citizens_reason(HolidayListings& listings, const year_month_day& date)
{
    HolidayReason reason;
    const std::vector<ListedHoliday> before = listings.On(day_after(date, -1));
    const std::vector<ListedHoliday> after = listings.On(day_after(date, 1));
    // With a holiday on one side alone the kind stays kRuleOnly.
    if (!before.empty() && !after.empty()) {
        reason.kind = HolidayReason::Kind::kCitizensDay;
        reason.first = principal(before);
        reason.second = principal(after);
    }
    return reason;
}

}  // namespace

void HolidayListings::keep_beside(std::int32_t year)
{
    // Widened to 64 bits so that the difference of two distant years cannot overflow. For 2026,
    // the listings of 2025 to 2027 stay.
    std::erase_if(years_, [&](const auto& kept) { return std::abs(std::int64_t{kept.first} - year) > 1; });
}

const HolidayListing& HolidayListings::Keep(HolidayListing listing)
{
    // Read before listing is moved from.
    const std::int32_t year = listing.year;
    keep_beside(year);
    return years_.insert_or_assign(year, std::move(listing)).first->second;
}

const HolidayListing& HolidayListings::Of(std::int32_t year)
{
    // Runs even when the year is already held, which bounds the map to three years. Map nodes do
    // not move, so references to the listings that stay remain valid.
    keep_beside(year);
    auto it = years_.find(year);
    if (it == years_.end()) {
        it = years_.emplace(year, ListHolidays(*file_, year)).first;
    }
    return it->second;
}

std::vector<ListedHoliday> HolidayListings::On(const year_month_day& date)
{
    return HolidaysOn(Of(static_cast<int>(date.year())), date);
}

std::optional<ListedHoliday> HolidayListings::NextAfter(const year_month_day& date, std::int32_t last_year)
{
    for (std::int32_t year = static_cast<int>(date.year()); year <= last_year; ++year) {
        const ListedHoliday* next = nullptr;
        for (const ListedHoliday& h : Of(year).holidays()) {
            // The whole year is scanned, so the listing need not be in date order; the strict
            // comparison keeps the first in file order among equal dates.
            if (h.date > date && (next == nullptr || h.date < next->date)) {
                next = &h;
            }
        }
        if (next != nullptr) {
            // Returned as a copy, since next points into a cached listing that a later call may
            // drop.
            return *next;
        }
    }
    return std::nullopt;
}

HolidayExplanation ExplainHoliday(HolidayListings& listings, const ListedHoliday& holiday)
{
    const RuleFile& file = listings.File();
    const std::vector<RuleFile::Definition>& definitions = file.Definitions();
    // The binary search relies on definitions being in ascending line order. It stops at the first
    // line not below the one sought, hence the equality check after it.
    const auto definition =
        std::lower_bound(definitions.begin(), definitions.end(), holiday.line_number,
                         [](const RuleFile::Definition& d, std::int64_t line) { return d.line_number < line; });
    TWNALO_ASSERT(definition != definitions.end() && definition->line_number == holiday.line_number);

    HolidayExplanation e;
    e.holiday = holiday;
    // Line numbers count from 1, Lines() from 0.
    e.line = file.Utf8(file.Lines()[static_cast<std::size_t>(holiday.line_number - 1)]);
    e.rule = rule_of(file, definition->def, static_cast<int>(holiday.date.year()));
    if (holiday.name == kSubstituteHolidayName) {
        e.reason = substitute_reason(listings, holiday.date);
    } else if (holiday.name == kCitizensHolidayName) {
        e.reason = citizens_reason(listings, holiday.date);
    }
    return e;
}

}  // namespace twnalo
