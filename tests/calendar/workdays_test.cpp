/*
 * Checks working-day arithmetic over the covered days, 1900-01-01 to 2099-12-31: counting,
 * stepping, rolling off a day off, and classifying a date. Hand-worked tables pin the edge cases,
 * and sweeps compare the calendar with a plain walk over the days. The second half checks
 * StepThroughYears, which gets holidays year by year from a callback, against a WorkdayCalendar
 * built from the holidays of the whole range. Both have to give the same day, or the same end by
 * which the walk left the range.
 */
#include "calendar/workdays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace twnalo {
namespace {

using namespace std::chrono;

// Builds a date without checking that it exists, which lets a test pass 2025-02-29. The type is
// written std::chrono::day because the parameter hides the short name.
constexpr year_month_day d(int y, unsigned m, unsigned day)
{
    return year_month_day{year{y}, month{m}, std::chrono::day{day}};
}

// The holidays of 2024-12 to 2025-05 that the cases below cross, with a
// weekend holiday (2025-05-04, a Sunday) and its substitute (2025-05-06).
std::vector<year_month_day> some_holidays()
{
    return {d(2025, 1, 1), d(2025, 1, 13), d(2025, 5, 3), d(2025, 5, 4), d(2025, 5, 5), d(2025, 5, 6),
            d(2024, 12, 23)};
}

WeekdaySet weekend_of(std::initializer_list<weekday> list)
{
    WeekdaySet set;
    for (const weekday w : list) set.Add(w);
    return set;
}

// One constant calendar shared by the table tests, built on first use; being const, it carries
// nothing from one case to the next.
const WorkdayCalendar& usual()
{
    static const WorkdayCalendar calendar(some_holidays(), WeekdaySet::SaturdaySunday());
    return calendar;
}

TEST(WorkdayCalendar, Count)
{
    struct Case {
        const char* what;
        WeekdaySet weekend;
        year_month_day from, to;
        std::int64_t count;
    };
    const WeekdaySet sat_sun = WeekdaySet::SaturdaySunday();
    // Both ends are counted, and a reversed range gives 0. May 1 to May 8 leaves the 1st, 2nd, 7th
    // and 8th, hence 4. December 20 to January 10 has 16 weekdays less the holidays of December 23
    // and January 1, hence 14. The whole range is 200 × 365 days plus 49 leap days, 73049, as 1900
    // is not a leap year and 2000 is.
    const Case cases[] = {
        {"one working day", sat_sun, d(2025, 1, 2), d(2025, 1, 2), 1},
        {"one holiday", sat_sun, d(2025, 1, 1), d(2025, 1, 1), 0},
        {"one Saturday", sat_sun, d(2025, 1, 4), d(2025, 1, 4), 0},
        {"from after to", sat_sun, d(2025, 1, 3), d(2025, 1, 2), 0},
        {"a start on a holiday", sat_sun, d(2025, 5, 5), d(2025, 5, 9), 3},
        {"a holiday on a weekend counts once", sat_sun, d(2025, 5, 3), d(2025, 5, 4), 0},
        {"Golden Week, Thursday to Thursday", sat_sun, d(2025, 5, 1), d(2025, 5, 8), 4},
        {"across the year end", sat_sun, d(2024, 12, 20), d(2025, 1, 10), 14},
        {"January 2025", sat_sun, d(2025, 1, 1), d(2025, 1, 31), 21},
        {"no weekend: every day but the holidays", WeekdaySet(), d(2025, 1, 1), d(2025, 1, 31), 29},
        {"Friday alone", weekend_of({Friday}), d(2025, 1, 1), d(2025, 1, 31), 31 - 5 - 2},
        {"every day a weekend day", weekend_of({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}),
         kFirstCoveredDay, kLastCoveredDay, 0},
        {"the whole range without a holiday", WeekdaySet(), kFirstCoveredDay, kLastCoveredDay, 73049 - 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorkdayCalendar calendar(some_holidays(), c.weekend);
        EXPECT_EQ(calendar.Count(c.from, c.to), c.count);
    }
}

TEST(WorkdayCalendar, Step)
{
    struct Case {
        const char* what;
        year_month_day from;
        std::int64_t n;
        std::optional<year_month_day> to;
    };
    // Zero steps keep a working day and move a day off forward. From a day off, +1 is the first
    // working day after it, so +0 and +1 from 2025-05-05 would land on the same day. The long step
    // uses up the 20 working days left in January and the 20 of February, and the one more is
    // Monday, March 3. The two extreme steps must end in no answer, without overflowing when added
    // to a position or negated.
    const Case cases[] = {
        {"+1 from a Friday is the Monday", d(2025, 1, 17), 1, d(2025, 1, 20)},
        {"+1 from a Friday before a holiday Monday is the Tuesday", d(2025, 1, 10), 1, d(2025, 1, 14)},
        {"+0 on a working day is that day", d(2025, 1, 2), 0, d(2025, 1, 2)},
        {"+0 on a weekend is the next working day", d(2025, 1, 11), 0, d(2025, 1, 14)},
        {"+0 on a weekend holiday in Golden Week", d(2025, 5, 4), 0, d(2025, 5, 7)},
        {"+1 from a holiday", d(2025, 5, 5), 1, d(2025, 5, 7)},
        {"-1 from a Monday is the Friday", d(2025, 1, 20), -1, d(2025, 1, 17)},
        {"-1 from a holiday", d(2025, 5, 6), -1, d(2025, 5, 2)},
        {"stepping back across a year", d(2025, 1, 6), -3, d(2024, 12, 31)},
        {"stepping forward across a year", d(2024, 12, 20), 2, d(2024, 12, 25)},
        {"a long step: the rest of January, February, one more", d(2025, 1, 2), 20 + 20 + 1, d(2025, 3, 3)},
        {"the first covered day, +0", kFirstCoveredDay, 0, kFirstCoveredDay},
        {"before the first covered day", d(1900, 1, 2), -2, std::nullopt},
        {"after the last covered day", d(2099, 12, 31), 1, std::nullopt},
        {"+0 on the last day, a Thursday", kLastCoveredDay, 0, kLastCoveredDay},
        {"the largest step", d(2025, 1, 2), std::numeric_limits<std::int64_t>::max(), std::nullopt},
        {"the smallest step", d(2025, 1, 2), std::numeric_limits<std::int64_t>::min(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(usual().Step(c.from, c.n), c.to);
    }
}

TEST(WorkdayCalendar, RolledAndOffset)
{
    struct Case {
        const char* what;
        year_month_day from;
        std::int64_t n;
        Roll roll;
        std::optional<year_month_day> to;
    };
    // The roll comes first and the steps count from where it lands: Saturday January 11 rolls over
    // the holiday Monday to the 14th, and one more is the 15th, whereas a bare step of +1 would
    // stop at the 14th. A modified roll changes direction if it would leave the month: from May 31
    // following would reach June 2, so it goes back to May 30.
    const Case cases[] = {
        {"a working day stays, whatever the roll", d(2025, 1, 2), 0, Roll::kModifiedPreceding, d(2025, 1, 2)},
        {"following from a Saturday", d(2025, 1, 11), 0, Roll::kFollowing, d(2025, 1, 14)},
        {"preceding from a holiday Monday", d(2025, 1, 13), 0, Roll::kPreceding, d(2025, 1, 10)},
        {"following, then one on", d(2025, 1, 11), 1, Roll::kFollowing, d(2025, 1, 15)},
        {"preceding, then one back", d(2025, 1, 11), -1, Roll::kPreceding, d(2025, 1, 9)},
        {"modified following stays in its month", d(2025, 5, 3), 0, Roll::kModifiedFollowing, d(2025, 5, 7)},
        {"modified following turns back at the month's end", d(2025, 5, 31), 0, Roll::kModifiedFollowing,
         d(2025, 5, 30)},
        {"modified preceding stays in its month", d(2025, 5, 31), 0, Roll::kModifiedPreceding, d(2025, 5, 30)},
        {"modified preceding turns forward at the month's start", d(2025, 6, 1), 0, Roll::kModifiedPreceding,
         d(2025, 6, 2)},
        {"modified following in Golden Week, then back over it", d(2025, 5, 4), -1, Roll::kModifiedFollowing,
         d(2025, 5, 2)},
        {"following beyond the last covered day", d(2099, 12, 31), 1, Roll::kFollowing, std::nullopt},
        {"preceding before the first covered day", kFirstCoveredDay, -1, Roll::kPreceding, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(usual().Offset(c.from, c.n, c.roll), c.to);
        // With no steps to take, Offset and Rolled have to agree, so the same table serves both.
        if (c.n == 0) {
            EXPECT_EQ(usual().Rolled(c.from, c.roll), c.to);
        }
    }
    // A month that ends on days off with nothing after them in the covered
    // days: modified following goes back.
    const WorkdayCalendar last_days({d(2099, 12, 31), d(2099, 12, 30)}, WeekdaySet::SaturdaySunday());
    EXPECT_EQ(last_days.Rolled(d(2099, 12, 30), Roll::kModifiedFollowing), d(2099, 12, 29));
    EXPECT_EQ(last_days.Rolled(d(2099, 12, 30), Roll::kFollowing), std::nullopt);
}

// A walk that leaves the covered days names the end it left by, which for
// a roll that leaves them is the roll's, whatever the step's sign.
TEST(WorkdayCalendar, AWalkThatLeavesTheCoveredDaysNamesItsEnd)
{
    const WeekdaySet mondays = weekend_of({Monday});      // 1900-01-01 is a Monday
    const WeekdaySet thursdays = weekend_of({Thursday});  // 2099-12-31 is a Thursday
    struct Case {
        const char* what;
        WeekdaySet weekend;
        year_month_day from;
        std::int64_t n;
        std::optional<Roll> roll;
        WalkEnd end;
    };
    // An end of {} means no day, left before the first covered day; {std::nullopt, true} means
    // left past the last one; a date alone is an answer. In the first case the roll already fails
    // at the front, so the later step of +1 must not change the end reported. A modified roll that
    // finds no day on its own side turns round and still answers, as from 2099-12-31 to the 30th.
    const Case cases[] = {
        {"preceding from the first day, then on", mondays, kFirstCoveredDay, 1, Roll::kPreceding, {}},
        {"following from the last day, then back", thursdays, kLastCoveredDay, -1, Roll::kFollowing,
         {std::nullopt, true}},
        {"a roll that stays, then a step back past the first day", mondays, kFirstCoveredDay, -1, Roll::kFollowing,
         {}},
        {"a roll that stays, then a step on past the last day", thursdays, d(2099, 12, 30), 1, Roll::kPreceding,
         {std::nullopt, true}},
        {"modified following turns back from the last day and stays", thursdays, kLastCoveredDay, 0,
         Roll::kModifiedFollowing, {d(2099, 12, 30)}},
        {"modified preceding turns forward from the first day and stays", mondays, kFirstCoveredDay, 0,
         Roll::kModifiedPreceding, {d(1900, 1, 2)}},
        {"no roll: the first working day from the last day off", thursdays, kLastCoveredDay, 0, std::nullopt,
         {std::nullopt, true}},
        {"no roll, a step back", mondays, d(1900, 1, 2), -1, std::nullopt, {}},
        {"an answer has no end", mondays, d(1900, 1, 2), 1, std::nullopt, {d(1900, 1, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WorkdayCalendar({}, c.weekend).Walk(c.from, c.n, c.roll), c.end);
        // Answers with no holidays for whatever year is asked, to match the empty list given to
        // the calendar above. One table thus holds both implementations to the same ends.
        const auto no_holidays = [](std::int32_t) { return std::vector<year_month_day>(); };
        EXPECT_EQ(StepThroughYears(no_holidays, c.weekend, c.from, c.n, c.roll), c.end) << "through the years";
    }
}

// Every covered day, against a walk back from the end by Classify: with
// holidays, with every day a working day, and with none.
TEST(WorkdayCalendar, FirstFromAgreesWithClassifyOnEveryDay)
{
    const WorkdayCalendar every_day({}, WeekdaySet());
    const WorkdayCalendar no_day({}, weekend_of({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}));
    // One day past the range serves as the "none found" value, which FirstFrom is expected to
    // return as well.
    const sys_days first{kFirstCoveredDay}, after_last = sys_days{kLastCoveredDay} + days{1};
    for (const WorkdayCalendar* calendar : {&usual(), &every_day, &no_day}) {
        sys_days next_workday = after_last, next_off = after_last;
        // Going backwards lets two variables hold the whole expected answer: the nearest working
        // day and the nearest day off at or after the current day.
        for (sys_days day = after_last - days{1}; day >= first; day -= days{1}) {
            (calendar->Classify(year_month_day{day}).workday ? next_workday : next_off) = day;
            // Fatal on purpose of volume: a single fault could otherwise repeat on each of the
            // 73049 days.
            ASSERT_EQ(calendar->FirstFrom(day, true), next_workday) << "day " << (day - first).count();
            ASSERT_EQ(calendar->FirstFrom(day, false), next_off) << "day " << (day - first).count();
        }
    }
}

TEST(WorkdayCalendar, NoWorkingDayAtAll)
{
    // With each weekday off there is no day to find, so a search in either direction has to stop
    // at the range's end and give nothing. The modified rolls must not keep turning back and
    // forth.
    const WorkdayCalendar calendar({}, weekend_of({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}));
    EXPECT_EQ(calendar.Step(d(2025, 1, 2), 0), std::nullopt);
    EXPECT_EQ(calendar.Step(d(2025, 1, 2), -1), std::nullopt);
    EXPECT_FALSE(calendar.Classify(d(2025, 1, 2)).workday);
    for (const Roll roll : {Roll::kFollowing, Roll::kPreceding, Roll::kModifiedFollowing, Roll::kModifiedPreceding}) {
        EXPECT_EQ(calendar.Rolled(d(2025, 1, 2), roll), std::nullopt);
    }
}

TEST(WorkdayCalendar, ClassifyGivesTheReason)
{
    std::vector<year_month_day> holidays = some_holidays();
    // Rule files may name the same date twice or dates out of range, and the calendar has to take
    // such a list as it comes.
    holidays.push_back(d(2025, 1, 1));  // a second file's day on the same date
    holidays.push_back(d(2100, 1, 1));  // outside: left out
    holidays.push_back(d(1899, 12, 31));
    const WorkdayCalendar calendar(holidays, WeekdaySet::SaturdaySunday());

    struct Case {
        const char* what;
        year_month_day date;
        bool workday, holiday, weekend;
        weekday day;
    };
    // Holiday and weekend are reported independently, so a Sunday holiday has both set; a workday
    // is a day with neither.
    const Case cases[] = {
        {"a working day", d(2025, 1, 2), true, false, false, Thursday},
        {"a Saturday", d(2025, 1, 4), false, false, true, Saturday},
        {"a holiday given twice", d(2025, 1, 1), false, true, false, Wednesday},
        {"a Sunday holiday", d(2025, 5, 4), false, true, true, Sunday},
        {"the first covered day", kFirstCoveredDay, true, false, false, Monday},
        {"the last covered day", kLastCoveredDay, true, false, false, Thursday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorkdayCalendar::Day day = calendar.Classify(c.date);
        EXPECT_EQ(day.workday, c.workday);
        EXPECT_EQ(day.holiday, c.holiday);
        EXPECT_EQ(day.weekend, c.weekend);
        EXPECT_EQ(day.weekday, c.day);
    }
    // Five of the holidays fall on weekdays; the one given twice counts once.
    const WorkdayCalendar no_holidays({}, WeekdaySet::SaturdaySunday());
    // Of the seven distinct covered holidays, May 3 and 4 fall on a weekend and take nothing from
    // the count. The others, December 23, January 1 and 13, May 5 and 6, take one day each.
    // Counting January 1 twice would make the difference 6.
    EXPECT_EQ(calendar.Count(kFirstCoveredDay, kLastCoveredDay),
              no_holidays.Count(kFirstCoveredDay, kLastCoveredDay) - 5);
}

TEST(WorkdayCalendar, CoveredDays)
{
    EXPECT_TRUE(IsCoveredDay(kFirstCoveredDay));
    EXPECT_TRUE(IsCoveredDay(kLastCoveredDay));
    EXPECT_FALSE(IsCoveredDay(d(1899, 12, 31)));
    EXPECT_FALSE(IsCoveredDay(d(2100, 1, 1)));
    // Lies between the two ends but does not exist, as 2025 is not a leap year; a range check
    // alone would let it through.
    EXPECT_FALSE(IsCoveredDay(d(2025, 2, 29)));
}

// Every covered day against a walk over the days, one day at a time, for
// a few weekends: the count from the first day, the verdict, and one step
// each way.
TEST(WorkdayCalendar, SweepAgreesWithAWalkOverTheDays)
{
    // The weekends cover the usual pair, none at all, a single day, and two days that are not
    // adjacent, so nothing may rely on the days off forming one block.
    for (const WeekdaySet weekend : {WeekdaySet::SaturdaySunday(), WeekdaySet(), weekend_of({Friday}),
                                     weekend_of({Sunday, Wednesday})}) {
        const WorkdayCalendar calendar(some_holidays(), weekend);
        std::vector<sys_days> workdays;
        std::int64_t count = 0;
        for (sys_days day{kFirstCoveredDay}; day <= sys_days{kLastCoveredDay}; day += days{1}) {
            const WorkdayCalendar::Day verdict = calendar.Classify(year_month_day{day});
            if (verdict.workday) {
                ++count;
                workdays.push_back(day);
            }
            // Classify feeds the running total that Count is held to, so the two must agree on
            // each prefix of the range.
            ASSERT_EQ(calendar.Count(kFirstCoveredDay, year_month_day{day}), count)
                << "day " << (day - sys_days{kFirstCoveredDay}).count() << " from 1900-01-01";
        }
        for (std::size_t i = 0; i < workdays.size(); ++i) {
            const year_month_day day{workdays[i]};
            ASSERT_EQ(calendar.Step(day, 0), day);
            // The first and last working days have no neighbour on one side, so that step is left
            // out here; the tables above cover leaving the range.
            if (i + 1 < workdays.size()) {
                ASSERT_EQ(calendar.Step(day, 1), year_month_day{workdays[i + 1]});
            }
            if (i > 0) {
                ASSERT_EQ(calendar.Step(day, -1), year_month_day{workdays[i - 1]});
            }
        }
    }
}

}  // namespace
}  // namespace twnalo

namespace twnalo {
namespace {

using namespace std::chrono;

// Holidays in every covered year, dense near each year's ends and at its
// middle, as New Year and Golden Week are: a year left out would show.
std::vector<year_month_day> holidays_of(std::int32_t y)
{
    // Nine fixed dates, used both for the whole calendar and for the callback, so any difference
    // in the results comes from the stepping and not from the data.
    const year yy{y};
    return {yy / January / 1, yy / January / 2, yy / January / 3, yy / May / 3,  yy / May / 4,
            yy / May / 5,     yy / July / 31,   yy / December / 30, yy / December / 31};
}

TEST(StepThroughYears, AgreesWithTheWholeCalendarAndListsOnlyTheYearsItReaches)
{
    std::vector<year_month_day> all;
    // Collects the holidays of the full range up front, which makes the reference calendar
    // independent of any choice of years.
    for (std::int32_t y = kFirstCoveredYear; y <= kLastCoveredYear; ++y) {
        const std::vector<year_month_day> of_year = holidays_of(y);
        all.insert(all.end(), of_year.begin(), of_year.end());
    }
    struct Weekend {
        const char* what;
        WeekdaySet set;
    };
    WeekdaySet six_days;
    // weekday{0} is Sunday, so 1 to 6 add Monday to Saturday. With one working day a week, a step
    // of 250 spans almost five years.
    for (unsigned w = 1; w < 7; ++w) six_days.Add(weekday{w});  // Sunday alone works
    const Weekend weekends[] = {{"sat,sun", WeekdaySet::SaturdaySunday()}, {"all but Sunday", six_days}};
    const year_month_day days[] = {year{2026} / May / 2,  year{2026} / December / 31, year{2027} / January / 1,
                                   year{1900} / January / 1, year{2099} / December / 31, year{2099} / December / 29,
                                   year{1955} / July / 31};
    // The sizes range from staying put to leaving the range. A Saturday and Sunday weekend leaves
    // about 52000 weekdays in the 200 years, so 60000 steps run out from any start, in either
    // direction.
    const std::int64_t steps[] = {0, 1, -1, 3, -3, 250, -250, 5000, -5000, 60000, -60000};
    const std::optional<Roll> rolls[] = {std::nullopt, Roll::kFollowing, Roll::kPreceding, Roll::kModifiedFollowing,
                                         Roll::kModifiedPreceding};
    for (const Weekend& weekend : weekends) {
        const WorkdayCalendar whole(all, weekend.set);
        for (const year_month_day& day : days) {
            for (const std::int64_t n : steps) {
                for (const std::optional<Roll> roll : rolls) {
                    // Names the combination in a failure message, since 2 weekends, 7 days, 11
                    // steps and 5 rolls make 770 of them; -1 stands for no roll.
                    SCOPED_TRACE(std::string(weekend.what) + ", " + std::to_string(static_cast<int>(day.year())) +
                                 "-" + std::to_string(static_cast<unsigned>(day.month())) + "-" +
                                 std::to_string(static_cast<unsigned>(day.day())) + " " + std::to_string(n) +
                                 " roll " + std::to_string(roll ? static_cast<int>(*roll) : -1));
                    // Fresh for each combination, as asking for a year again is only wrong within
                    // a single call.
                    std::vector<std::int32_t> asked;
                    const auto answer = StepThroughYears(
                        [&](std::int32_t y) {
                            asked.push_back(y);
                            return holidays_of(y);
                        },
                        weekend.set, day, n, roll);
                    // Compares the day together with the end left by; the next line checks the day
                    // alone against the narrower calls.
                    EXPECT_EQ(answer, whole.Walk(day, n, roll));
                    EXPECT_EQ(answer.day, roll ? whole.Offset(day, n, *roll) : whole.Step(day, n));
                    // Sorting brings equal years side by side, which adjacent_find needs to notice
                    // a repeat. It also frees the test from the order in which years are asked.
                    std::sort(asked.begin(), asked.end());
                    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << "a year asked twice";
                }
            }
        }
    }
}

TEST(StepThroughYears, AStepNear2026ListsTheYearsBesideIt)
{
    std::vector<std::int32_t> asked;
    const auto answer = StepThroughYears(
        [&](std::int32_t y) {
            asked.push_back(y);
            return holidays_of(y);
        },
        WeekdaySet::SaturdaySunday(), year{2026} / December / 30, 3, Roll::kFollowing);
    // December 30 and 31 and January 1 to 3 are holidays, so following lands on Monday, January 4,
    // 2027, and three more working days reach the 7th.
    EXPECT_EQ(answer.day, year{2027} / January / 7);
    std::sort(asked.begin(), asked.end());
    // Of the 200 covered years just three are asked for: the year of the start and its neighbour
    // on each side, even though this walk only goes forward.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{2025, 2026, 2027}));
}

}  // namespace
}  // namespace twnalo
