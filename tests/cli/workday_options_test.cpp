/*
 * Checks the part of ParseOptions that serves the working-day commands: the days, step, weekend
 * and roll it stores in options.workday, and the --also files that listing and queries take too.
 * One table pairs argument lists with the result expected, another pairs them with the exact
 * refusal. The last two tests call ParseRoll, RollName and WeekendNames directly, to check the
 * names by which rolls and weekend days are written. Expected weekends other than the usual one
 * are built with weekend_of and compared as sets.
 */
#include "cli/workday_options.h"

#include <gtest/gtest.h>

#include <limits>

#include "cli/options.h"

namespace twnalo::cli {
namespace {

using namespace std::chrono;

// Builds an expected set from a list. The order of adding does not count, so sun,fri on the
// command line must equal {Friday, Sunday} here. A WeekdaySet starts empty, which is what
// --weekend none must give.
WeekdaySet weekend_of(std::initializer_list<weekday> list)
{
    WeekdaySet set;
    for (const weekday w : list) set.Add(w);
    return set;
}

TEST(WorkdayOptions, GoodArguments)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        Action action;
        // Filled by position as from, to, day, step, weekend, roll. The workdays rows fill the
        // first two and the workday rows the third; an empty optional stands for what was not
        // given.
        WorkdayOptions workday;
        std::vector<std::string> also = {};
        Format format = Format::kText;
    };
    // Expected wherever --weekend is absent: the parser itself puts in Saturday and Sunday, unlike
    // step and roll, which stay empty when not given.
    const WeekdaySet sat_sun = WeekdaySet::SaturdaySunday();
    // A word such as -3 after the day is a step and not an option. No step and +0 are different
    // results, empty and 0. The two extreme steps are the ends of a signed 64-bit integer; the
    // smallest has no positive counterpart, so code that reads the digits first and negates
    // afterwards would overflow on it. forward and backward are second names that give the same
    // Roll as following and preceding.
    const Case cases[] = {
        {"workdays", {"workdays", "--from", "2025-01-01", "--to", "2025-12-31"}, Action::kWorkdays,
         {2025y / January / 1, 2025y / December / 31, std::nullopt, std::nullopt, sat_sun, std::nullopt}},
        {"a range of one day, the command last, with =", {"--from=2025-01-01", "--to=2025-01-01", "workdays"},
         Action::kWorkdays, {2025y / January / 1, 2025y / January / 1, std::nullopt, std::nullopt, sat_sun, std::nullopt}},
        {"the whole covered range", {"workdays", "--from", "1900-01-01", "--to", "2099-12-31"}, Action::kWorkdays,
         {1900y / January / 1, 2099y / December / 31, std::nullopt, std::nullopt, sat_sun, std::nullopt}},
        {"a day", {"workday", "2025-05-05"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / May / 5, std::nullopt, sat_sun, std::nullopt}},
        {"a step forward", {"workday", "2025-05-02", "+1"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / May / 2, 1, sat_sun, std::nullopt}},
        {"a step back is no option", {"workday", "2025-01-06", "-3"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 6, -3, sat_sun, std::nullopt}},
        {"+0", {"workday", "2025-01-04", "+0"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, 0, sat_sun, std::nullopt}},
        {"the largest step", {"workday", "2025-01-04", "+9223372036854775807"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, std::numeric_limits<std::int64_t>::max(), sat_sun, std::nullopt}},
        {"the smallest step", {"workday", "2025-01-04", "-9223372036854775808"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, std::numeric_limits<std::int64_t>::min(), sat_sun, std::nullopt}},
        {"no weekend", {"workday", "2025-01-04", "--weekend", "none"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, std::nullopt, WeekdaySet(), std::nullopt}},
        {"a weekend in any order", {"workday", "2025-01-04", "--weekend=sun,fri"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, std::nullopt, weekend_of({Friday, Sunday}), std::nullopt}},
        {"every day", {"workday", "2025-01-04", "--weekend", "mon,tue,wed,thu,fri,sat,sun"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / January / 4, std::nullopt,
          weekend_of({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}), std::nullopt}},
        {"a roll without a step", {"workday", "2025-05-31", "--roll", "modified-following"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / May / 31, std::nullopt, sat_sun, Roll::kModifiedFollowing}},
        {"numpy's forward is following", {"workday", "2025-05-31", "-2", "--roll=forward"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / May / 31, -2, sat_sun, Roll::kFollowing}},
        {"numpy's backward is preceding", {"workday", "2025-05-31", "--roll", "backward"}, Action::kWorkday,
         {std::nullopt, std::nullopt, 2025y / May / 31, std::nullopt, sat_sun, Roll::kPreceding}},
        {"added files and json", {"--also", "a.csv", "workday", "2025-01-04", "--also=b.csv", "--format", "json"},
         Action::kWorkday, {std::nullopt, std::nullopt, 2025y / January / 4, std::nullopt, sat_sun, std::nullopt},
         {"a.csv", "b.csv"}, Format::kJson},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseResult r = ParseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.action, c.action);
        // The members are compared one at a time, so a failure names the one that differs.
        EXPECT_EQ(r.options.workday.from, c.workday.from);
        EXPECT_EQ(r.options.workday.to, c.workday.to);
        EXPECT_EQ(r.options.workday.day, c.workday.day);
        EXPECT_EQ(r.options.workday.step, c.workday.step);
        EXPECT_EQ(r.options.workday.weekend, c.workday.weekend);
        EXPECT_EQ(r.options.workday.roll, c.workday.roll);
        EXPECT_EQ(r.options.also, c.also);
        EXPECT_EQ(r.options.format, c.format);
    }
}

// --also works with a listing and with --date queries, and it may be repeated: the paths gather in
// the order given, where a second --file is refused as given twice.
TEST(WorkdayOptions, AlsoJoinsTheOtherCommands)
{
    const ParseResult list = ParseOptions({"--also", "a.csv", "2025"});
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(list.options.action, Action::kList);
    EXPECT_EQ(list.options.also, std::vector<std::string>{"a.csv"});
    const ParseResult query = ParseOptions({"--date", "2025-12-30", "--also", "a.csv", "--also", "b.csv"});
    ASSERT_TRUE(query.ok()) << query.error;
    EXPECT_EQ(query.options.action, Action::kQuery);
    EXPECT_EQ(query.options.also, (std::vector<std::string>{"a.csv", "b.csv"}));
}

TEST(WorkdayOptions, UsageErrors)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The covered range includes both its ends: the good table accepts 1900-01-01 and 2099-12-31,
    // and this one refuses the day before and the day after. +9223372036854775808 is one more than
    // a signed 64-bit integer holds, so it is out of range, while +-5 and +5d are not steps at
    // all. The --weekend text is cut at commas, so an empty value and sat,,sun both give an empty
    // item, and none is refused inside a list.
    const Case cases[] = {
        // The days.
        {{"workdays", "--from", "1899-12-31", "--to", "2025-01-01"},
         "--from: 1899-12-31 is before 1900-01-01, the first day the holiday file covers"},
        {{"workdays", "--from", "2025-01-01", "--to", "2100-01-01"},
         "--to: 2100-01-01 is after 2099-12-31, the last day the holiday file covers"},
        {{"workdays", "--from", "2025", "--to", "2025-12-31"}, "--from: not a date (YYYY-MM-DD): '2025'"},
        {{"workdays", "--from", "2025-02-29", "--to", "2025-12-31"}, "--from: no such day: '2025-02-29'"},
        {{"workdays", "--from", "2025-12-31", "--to", "2025-01-01"},
         "inverted range: --from 2025-12-31 is after --to 2025-01-01"},
        {{"workdays", "--from", "2025-01-01"}, "workdays needs --from DAY and --to DAY"},
        {{"workdays"}, "workdays needs --from DAY and --to DAY"},
        {{"workdays", "--from"}, "--from needs a date (YYYY-MM-DD)"},
        {{"workdays", "2025", "--from", "2025-01-01", "--to", "2025-01-02"},
         "workdays takes no '2025': give the days as --from DAY --to DAY"},
        {{"workday", "2100-01-01"}, "2100-01-01 is after 2099-12-31, the last day the holiday file covers"},
        {{"workday", "1899-12-31", "+1"}, "1899-12-31 is before 1900-01-01, the first day the holiday file covers"},
        {{"workday"}, "workday needs a day (YYYY-MM-DD)"},
        {{"workday", "--from", "2025-01-01", "--to", "2025-01-02"},
         "workday takes no --from or --to: its day follows it (nalo workday DAY)"},
        {{"workday", "2025-01-01", "--date", "2025-01-01"}, "workday takes no --date"},
        // The step.
        {{"workday", "2025-01-01", "5"}, "not a step (+N or -N working days): '5'"},
        {{"workday", "2025-01-01", "+"}, "not a step (+N or -N working days): '+'"},
        {{"workday", "2025-01-01", "+-5"}, "not a step (+N or -N working days): '+-5'"},
        {{"workday", "2025-01-01", "+5d"}, "not a step (+N or -N working days): '+5d'"},
        {{"workday", "2025-01-01", "+9223372036854775808"}, "step out of range: '+9223372036854775808'"},
        {{"workday", "2025-01-01", "+1", "+2"}, "workday takes a day and a step at most, but also '+2'"},
        // The weekend.
        {{"workday", "2025-01-01", "--weekend", "Sat"},
         "--weekend: not a day: 'Sat' (a comma list of mon, tue, wed, thu, fri, sat, sun, or none)"},
        {{"workday", "2025-01-01", "--weekend", "sat,,sun"},
         "--weekend: not a day: '' (a comma list of mon, tue, wed, thu, fri, sat, sun, or none)"},
        {{"workday", "2025-01-01", "--weekend", ""},
         "--weekend: not a day: '' (a comma list of mon, tue, wed, thu, fri, sat, sun, or none)"},
        {{"workday", "2025-01-01", "--weekend", "sat,none"},
         "--weekend: not a day: 'none' (a comma list of mon, tue, wed, thu, fri, sat, sun, or none)"},
        {{"workday", "2025-01-01", "--weekend", "sat,sat"}, "--weekend: sat given twice"},
        {{"workday", "2025-01-01", "--weekend", "sat", "--weekend", "sun"}, "--weekend given twice"},
        {{"--weekend", "sat", "2025"}, "--weekend goes with workdays, workday, breaks and annotate only"},
        // The roll.
        {{"workday", "2025-01-01", "--roll", "modified"},
         "--roll: unknown roll 'modified' (following, preceding, modified-following, modified-preceding, forward "
         "or backward)"},
        {{"workday", "2025-01-01", "--roll", "following", "--roll", "preceding"}, "--roll given twice"},
        {{"workdays", "--from", "2025-01-01", "--to", "2025-01-02", "--roll", "following"},
         "--roll goes with workday and annotate only"},
        // Formats, commands and files.
        {{"workday", "2025-01-01", "--format", "csv"}, "workday writes text or json only"},
        {{"workdays", "--from", "2025-01-01", "--to", "2025-01-02", "--format", "ics"},
         "workdays writes text or json only"},
        {{"workday", "workday", "2025-01-01"}, "workday given twice"},
        {{"workday", "2025-01-01", "check"}, "one command only, but workday and check"},
        {{"check", "--also", "a.csv"}, "check takes nothing but --file and --encoding"},
        {{"--also"}, "--also needs a path"},
        {{"--also="}, "--also needs a path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ParseResult r = ParseOptions(c.args);
        // Equality with the whole text, so a change to a message, even to its punctuation, needs
        // its row changed too.
        EXPECT_EQ(r.error, c.error);
    }
}

// Each Roll goes to its name and back to the same value. ParseRoll also reads forward as
// following, so the round trip holds with either name and does not fix which one RollName writes.
TEST(WorkdayOptions, RollNamesReadBack)
{
    // The values are listed by hand; a Roll added later is not covered until it is put here.
    for (const Roll roll : {Roll::kFollowing, Roll::kPreceding, Roll::kModifiedFollowing, Roll::kModifiedPreceding}) {
        // Declared inside the loop, so text left by one roll cannot show up in the report of the
        // next.
        std::string error;
        EXPECT_EQ(ParseRoll(RollName(roll), error), roll) << error;
    }
}

// The names come out Monday first whatever order the days were added in. std::chrono::weekday
// counts Sunday as 0, so listing by that number would put sun before mon; the set of Sunday and
// Monday checks this.
TEST(WorkdayOptions, WeekendNamesMondayFirst)
{
    EXPECT_EQ(WeekendNames(WeekdaySet::SaturdaySunday()), (std::vector<std::string_view>{"sat", "sun"}));
    // No weekend gives an empty list, not the word none that --weekend accepts.
    EXPECT_EQ(WeekendNames(WeekdaySet()), std::vector<std::string_view>{});
    EXPECT_EQ(WeekendNames(weekend_of({Sunday, Monday})), (std::vector<std::string_view>{"mon", "sun"}));
}

}  // namespace
}  // namespace twnalo::cli
