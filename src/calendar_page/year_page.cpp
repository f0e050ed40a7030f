/*
 * Turns a year's holiday listing into the value the drawings lay out. MakeYearPage sorts a copy of
 * the listing and builds one WorkdayCalendar from its dates; make_month then takes the names from
 * the sorted list, but the day marks and days off from the calendar.
 */
#include "calendar_page/year_page.h"

#include <algorithm>

#include "calendar/covered_years.h"
#include "calendar/japanese_era.h"
#include "calendar/rule_file_set.h"
#include "calendar/workdays.h"
#include "platform/app_assert.h"

namespace twnalo {

using namespace std::chrono;

DayColour ColourOf(const PageDay& day, std::size_t weekday)
{
    if (day.holiday || weekday == 0) {
        return DayColour::kRed;
    }
    return weekday == 6 ? DayColour::kBlue : DayColour::kPlain;
}

namespace {

PageMonth make_month(const year_month& ym, const std::vector<ListedHoliday>& by_date, const WorkdayCalendar& calendar)
{
    PageMonth m;
    m.month = static_cast<unsigned>(ym.month());
    const year_month_day first = ym / 1;
    const year_month_day last = ym / std::chrono::last;
    for (const ListedHoliday& h : by_date) {
        // The bounds include the year, so a holiday of another year matches no month; the matches
        // keep the order of by_date.
        if (h.date >= first && h.date <= last) {
            m.holidays.push_back({h.date, h.name});
        }
    }
    m.weeks.resize(kWeeksShown);
    const unsigned lead = weekday{sys_days{first}}.c_encoding();  // [0, 6]
    for (unsigned d = 1; d <= static_cast<unsigned>(last.day()); ++d) {
        const year_month_day date = ym / day{d};
        // January 2026 begins on a Thursday: lead is 4, so day 1 goes to week 0, column 4, and day
        // 31 to cell 34, week 4, column 6. The largest cell, 6 + 31 - 1 = 41, is the last of six
        // weeks.
        const unsigned cell = lead + d - 1;  // [0, 41]
        m.weeks[cell / 7][cell % 7] = PageDay{d, calendar.Classify(date).holiday};
    }
    const std::int64_t days = (sys_days{last} - sys_days{first}).count() + 1;
    // Subtracting the working days counts a holiday on a Sunday once, where adding holidays to
    // weekend days would count it twice.
    m.days_off = days - calendar.Count(first, last);
    return m;
}

}  // namespace

YearPage MakeYearPage(std::int32_t year, const std::vector<ListedHoliday>& holidays)
{
    TWNALO_ASSERT(IsCoveredYear(year));
    std::vector<ListedHoliday> by_date = holidays;
    // The comparison sees dates alone, so a stable sort is needed to keep holidays of one date in
    // listing order.
    std::stable_sort(by_date.begin(), by_date.end(),
                     [](const ListedHoliday& a, const ListedHoliday& b) { return a.date < b.date; });
    const WorkdayCalendar calendar(HolidayDates(by_date), WeekdaySet::SaturdaySunday());
    YearPage page;
    page.year = year;
    page.eras = ErasOfYear(year);
    for (unsigned m = 1; m <= 12; ++m) {
        page.months[m - 1] = make_month(std::chrono::year{year} / month{m}, by_date, calendar);
        page.days_off += page.months[m - 1].days_off;
    }
    return page;
}

}  // namespace twnalo
