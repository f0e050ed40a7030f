/*
 * Checks RunsOfDaysOff, which turns a calendar of holidays and weekend days into runs of
 * consecutive days off that touch a date range. Each test builds a WorkdayCalendar, asks for the
 * runs and compares the whole vector, so a missing, extra or misplaced run fails. A table pins
 * hand-made ranges, one test makes the covered span a single run, and the last compares with a
 * slow day-by-day walk built on Classify. Runs are expected whole even where they leave the range;
 * the ends of the covered span are what cuts them.
 */
#include "calendar/days_off.h"

#include <gtest/gtest.h>

#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;

// Silver Week 2026 (敬老の日, 国民の休日, 秋分の日 after a weekend), Golden
// Week 2026, and a company's year end 2025/2026 with 元日.
std::vector<year_month_day> some_holidays()
{
    // The dates are in no order, 2026 before 2025 and 2099 before 1900, so the calendar has to
    // take an unsorted list.
    return {year{2026} / 9 / 21,  year{2026} / 9 / 22,  year{2026} / 9 / 23,  year{2026} / 4 / 29,
            year{2026} / 5 / 3,   year{2026} / 5 / 4,   year{2026} / 5 / 5,   year{2026} / 5 / 6,
            year{2025} / 12 / 29, year{2025} / 12 / 30, year{2025} / 12 / 31, year{2026} / 1 / 1,
            year{2026} / 1 / 2,   year{2099} / 12 / 31, year{1900} / 1 / 1};
}

TEST(RunsOfDaysOff, Table)
{
    const WorkdayCalendar calendar(some_holidays(), WeekdaySet::SaturdaySunday());
    struct Case {
        const char* what;
        year_month_day from, to;
        std::int64_t min_days;
        // A run is written as first day, last day, then the cut-at-start and cut-at-end flags,
        // which are false when left out.
        std::vector<DaysOffRun> runs;
    };
    const Case cases[] = {
        {"Silver Week: a weekend and three holidays", year{2026} / 9 / 1, year{2026} / 9 / 30, 3,
         {{year{2026} / 9 / 19, year{2026} / 9 / 23}}},
        {"Golden Week with its weekend and substitute", year{2026} / 5 / 1, year{2026} / 5 / 31, 3,
         {{year{2026} / 5 / 2, year{2026} / 5 / 6}}},
        {"a run that crosses the year's end is given whole", year{2026} / 1 / 1, year{2026} / 1 / 10, 3,
         {{year{2025} / 12 / 27, year{2026} / 1 / 4}}},
        {"and from the year before", year{2025} / 12 / 1, year{2025} / 12 / 31, 5,
         {{year{2025} / 12 / 27, year{2026} / 1 / 4}}},
        {"a run that holds both ends of the range", year{2025} / 12 / 31, year{2026} / 1 / 1, 3,
         {{year{2025} / 12 / 27, year{2026} / 1 / 4}}},
        {"weekends are runs of two", year{2026} / 6 / 1, year{2026} / 6 / 14, 2,
         {{year{2026} / 6 / 6, year{2026} / 6 / 7}, {year{2026} / 6 / 13, year{2026} / 6 / 14}}},
        {"a weekend is too short for three", year{2026} / 6 / 1, year{2026} / 6 / 30, 3, {}},
        {"a single day off with --min 1", year{2026} / 4 / 28, year{2026} / 4 / 30, 1,
         {{year{2026} / 4 / 29, year{2026} / 4 / 29}}},
        {"from after to", year{2026} / 9 / 30, year{2026} / 9 / 1, 1, {}},
        {"the first covered day ends a run: it is cut there", kFirstCoveredDay, year{1900} / 1 / 10, 1,
         {{year{1900} / 1 / 1, year{1900} / 1 / 1, true}, {year{1900} / 1 / 6, year{1900} / 1 / 7}}},
        {"the last covered day: cut there", year{2099} / 12 / 25, kLastCoveredDay, 1,
         {{year{2099} / 12 / 26, year{2099} / 12 / 27}, {year{2099} / 12 / 31, year{2099} / 12 / 31, false, true}}},
        // A run cut by an end may be as long as any: --min never drops it.
        {"a cut run of one day is kept for any length", year{1900} / 1 / 1, year{1900} / 1 / 31, 9,
         {{year{1900} / 1 / 1, year{1900} / 1 / 1, true}}},
        {"so is one at the end", year{2099} / 12 / 1, kLastCoveredDay, 9,
         {{year{2099} / 12 / 31, year{2099} / 12 / 31, false, true}}},
        {"but only when it has a day in the range", year{1900} / 1 / 2, year{1900} / 12 / 31, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunsOfDaysOff(calendar, c.from, c.to, c.min_days), c.runs);
    }
}

// Every day off: one run, from the first covered day to the last, cut at both.
TEST(RunsOfDaysOff, EveryDayOffIsOneRunCutAtBothEnds)
{
    WeekdaySet every_day;
    for (unsigned d = 0; d < 7; ++d) {
        every_day.Add(weekday{d});
    }
    const WorkdayCalendar calendar({}, every_day);
    const std::vector<DaysOffRun> runs = RunsOfDaysOff(calendar, year{2026} / 1 / 1, year{2026} / 12 / 31, 3);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(runs, (std::vector<DaysOffRun>{{kFirstCoveredDay, kLastCoveredDay, true, true}}));
}

// Every year of 1900-2099, for several weekends and lengths, against all the
// runs of a walk over every covered day, kept when they touch the year.
TEST(RunsOfDaysOff, EveryYearAgreesWithAWalkOverEveryDay)
{
    // Holidays in clumps of one to four days every 23 days or so.
    std::vector<year_month_day> holidays;
    // 23 days are three weeks and 2 days, so the clumps start on each weekday in turn. The last
    // start is 31 December 2099 itself, 3176 steps after 1 January 1900, so both ends of the span
    // are days off even without a weekend.
    for (sys_days day{kFirstCoveredDay}; day <= sys_days{kLastCoveredDay}; day += days{23}) {
        // Day counts before 1970 are negative and % keeps their sign, hence the added 4: -25567
        // for 1 January 1900 gives -3, then 1, a clump of two. Each step of 23 adds 3 modulo 4, so
        // the sizes cycle 2, 1, 4, 3.
        const int clump = static_cast<int>((day.time_since_epoch().count() % 4 + 4) % 4) + 1;
        for (int i = 0; i < clump; ++i) {
            holidays.push_back(year_month_day{day + days{i}});
        }
    }
    WeekdaySet friday_sunday;
    friday_sunday.Add(Friday);
    friday_sunday.Add(Sunday);
    // The empty set leaves the holidays alone to form runs. Friday and Sunday have a working
    // Saturday between them, which a holiday can bridge.
    for (const WeekdaySet weekend : {WeekdaySet::SaturdaySunday(), WeekdaySet(), friday_sunday}) {
        const WorkdayCalendar calendar(holidays, weekend);
        std::vector<DaysOffRun> all;
        for (sys_days day{kFirstCoveredDay}; day <= sys_days{kLastCoveredDay}; day += days{1}) {
            if (calendar.Classify(year_month_day{day}).workday) {
                continue;
            }
            if (!all.empty() && sys_days{all.back().last} + days{1} == day) {
                all.back().last = year_month_day{day};
            } else {
                all.push_back({year_month_day{day}, year_month_day{day}});
            }
        }
        // The flags wait for the end of the walk, since a run's last day is not known earlier. If
        // there is just one run, it may get both.
        if (!all.empty()) {
            all.front().cut_at_start = all.front().first == kFirstCoveredDay;
            all.back().cut_at_end = all.back().last == kLastCoveredDay;
        }
        for (const std::int64_t min_days : {1, 3, 5}) {
            for (int y = 1900; y <= 2099; ++y) {
                const year_month_day first = year{y} / 1 / 1, last = year{y} / 12 / 31;
                std::vector<DaysOffRun> expected;
                for (const DaysOffRun& run : all) {
                    // A run is expected in each year it overlaps, with its length taken whole: 30
                    // December to 2 January is 4 days and passes a minimum of 3 in both years,
                    // though each holds 2 of them.
                    if ((run.Days() >= min_days || run.Cut()) && run.last >= first && run.first <= last) {
                        expected.push_back(run);
                    }
                }
                ASSERT_EQ(RunsOfDaysOff(calendar, first, last, min_days), expected)
                    << y << ", at least " << min_days << " days";
            }
        }
    }
}

}  // namespace
}  // namespace twnalo
