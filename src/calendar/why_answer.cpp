/*
 * Collects the holidays listed for the date from each file in turn, and only when no file has one
 * searches them all for the nearest later holiday.
 */
#include "calendar/why_answer.h"

#include <algorithm>

#include "calendar/covered_years.h"

namespace twnalo {

WhyAnswer AnswerWhy(std::vector<NamedListings>& files, const std::chrono::year_month_day& date)
{
    WhyAnswer answer;
    answer.date = date;
    for (NamedListings& f : files) {
        for (const ListedHoliday& h : f.listings.On(date)) {
            answer.holidays.push_back({ExplainHoliday(f.listings, h), f.file});
        }
    }
    if (answer.holidays.empty()) {
        const std::int32_t year = static_cast<int>(date.year());
        for (NamedListings& f : files) {
            // For a date in 2026 the limit stays 2099; for one in 2099 it becomes 2100.
            const auto next = f.listings.NextAfter(date, std::max(kLastCoveredYear, year + 1));
            if (next && (!answer.next || next->date < answer.next->date)) {
                answer.next = next;  // the earliest; on one day, the first file's
            }
        }
    }
    return answer;
}

}  // namespace twnalo
