/*
 * Checks the text that DateTextFormat makes of a date, year/month/day with the weekday in
 * brackets, under the C locale, Japanese locales and a locale name that does not exist. Expected
 * texts are written out by hand, except in one sweep over two centuries, which parses each text
 * back and compares it with the date it came from. The Japanese cases assert first that the locale
 * is there, because a missing one would show up only as English weekdays.
 */
#include "platform/date_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/scoped_env.h"

namespace twnalo {
namespace {

// The calendar types accept any numbers, so date_of(2003, 2, 30) would build a value whose ok() is
// false. Callers pass days that exist.
std::chrono::year_month_day date_of(int y, unsigned m, unsigned d)
{
    return std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d};
}

// [0, 6], Sunday first: the weekday as the C library counts it.
unsigned weekday_of(std::chrono::sys_days day)
{
    return std::chrono::weekday{day}.c_encoding();
}

// True when the system has the locale; the set-up script generates
// ja_JP.UTF-8 and ja_JP.eucJP. Windows has every language's locale, ja-JP
// among them.
bool have_locale([[maybe_unused]] const char* name)
{
#ifdef _WIN32
    return true;
#else
    // A locale object of its own answers the question, and the process's locale stays as it was.
    const locale_t loc = ::newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) {
        return false;
    }
    ::freelocale(loc);
    return true;
#endif
}

using testing_support::ScopedEnv;

TEST(DateTextFormat, JapaneseLocaleGivesJapaneseWeekdays)
{
    ASSERT_TRUE(have_locale("ja_JP.UTF-8")) << "run scripts/setup.sh as root to generate ja_JP.UTF-8";
    const DateTextFormat format("ja_JP.UTF-8");
    struct Case {
        std::uint16_t y, m, d;
        const char* text;
    };
    // One week, so every weekday name is checked once.
    const Case cases[] = {
        {2003, 7, 20, "2003/07/20(日)"}, {2003, 7, 21, "2003/07/21(月)"}, {2003, 7, 22, "2003/07/22(火)"},
        {2003, 7, 23, "2003/07/23(水)"}, {2003, 7, 24, "2003/07/24(木)"}, {2003, 7, 25, "2003/07/25(金)"},
        {2003, 7, 26, "2003/07/26(土)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(format.Format(date_of(c.y, c.m, c.d)), c.text);
    }
}

TEST(DateTextFormat, DigitsArePaddedToFourAndTwo)
{
    const DateTextFormat format("C");
    EXPECT_EQ(format.Format(date_of(1900, 1, 1)), "1900/01/01(Mon)");
    EXPECT_EQ(format.Format(date_of(2099, 12, 31)), "2099/12/31(Thu)");
    // Year 5 has to gain three zeros, and month 3 and day 9 one each.
    EXPECT_EQ(format.Format(date_of(5, 3, 9)), "0005/03/09(Wed)");
    EXPECT_EQ(format.Format(date_of(1, 1, 1)), "0001/01/01(Mon)");
    EXPECT_EQ(format.Format(date_of(9999, 10, 30)), "9999/10/30(Sat)");
    EXPECT_EQ(format.Format(date_of(9999, 12, 31)), "9999/12/31(Fri)");
}

TEST(DateTextFormat, EveryDayFrom1900To2099ReadsBackAsItsDate)
{
    const DateTextFormat format("C");
    const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    using namespace std::chrono;
    // Stepping a count of days, not calendar fields, takes in each leap day: 29 February 2000 is
    // visited, while 1900, no leap year, goes from 28 February to 1 March.
    for (sys_days day = sys_days{1900y / January / 1}; day <= sys_days{2099y / December / 31}; day += days{1}) {
        const year_month_day date{day};
        const std::string text = format.Format(date);
        int y = 0, m = 0, d = 0;
        char weekday[4] = {};
        // Ten characters of date, two brackets and three letters. The length is checked apart
        // because sscanf's widths are upper limits, and "2003/7/1" would parse too.
        ASSERT_EQ(text.size(), 15u) << text;
        ASSERT_EQ(std::sscanf(text.c_str(), "%4d/%2d/%2d(%3[A-Za-z])", &y, &m, &d, weekday), 4) << text;
        ASSERT_EQ(date_of(y, static_cast<unsigned>(m), static_cast<unsigned>(d)), date) << text;
        ASSERT_STREQ(weekday, weekdays[weekday_of(day)]) << text;
    }
}

TEST(DateTextFormat, UnknownLocaleFallsBackToC)
{
    EXPECT_EQ(DateTextFormat("xx_NOWHERE.UTF-8").Format(date_of(2003, 7, 21)), "2003/07/21(Mon)");
}

#ifndef _WIN32
// Not on Windows, which takes the user's locale from the user's settings,
// not from the environment.
TEST(DateTextFormat, UsersLocaleIsReadWithoutChangingTheProcessLocale)
{
    ASSERT_TRUE(have_locale("ja_JP.UTF-8")) << "run scripts/setup.sh as root to generate ja_JP.UTF-8";
    // A null locale only asks. The answer is copied, since a later setlocale may overwrite the
    // storage it points to.
    const std::string before = ::setlocale(LC_ALL, nullptr);
    {
        // LC_ALL outranks LC_TIME and LANG, so whatever the caller's environment has in those
        // cannot change the result.
        const ScopedEnv env("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(DateTextFormat().Format(date_of(2003, 7, 21)), "2003/07/21(月)");
    }
    {
        const ScopedEnv env("LC_ALL", "C");
        EXPECT_EQ(DateTextFormat().Format(date_of(2003, 7, 21)), "2003/07/21(Mon)");
    }
    EXPECT_EQ(::setlocale(LC_ALL, nullptr), before);
}
#endif

TEST(DateTextFormat, LocaleInAnotherCharacterSetComesOutAsUtf8)
{
    ASSERT_TRUE(have_locale("ja_JP.eucJP")) << "run scripts/setup.sh as root to generate ja_JP.eucJP";
    // In EUC-JP 月 is the two bytes B7 EE, in UTF-8 the three bytes E6 9C 88, so a name passed on
    // unconverted fails here.
    EXPECT_EQ(DateTextFormat("ja_JP.eucJP").Format(date_of(2003, 7, 21)), "2003/07/21(月)");
}

}  // namespace
}  // namespace twnalo
