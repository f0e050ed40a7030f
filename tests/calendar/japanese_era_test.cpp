// The eras a year's calendar names beside it, and the title they make.

#include "calendar/japanese_era.h"

#include <gtest/gtest.h>

#include "calendar/covered_years.h"

namespace twnalo {
namespace {

TEST(JapaneseEraTest, TitleNamesEachEraOfTheYear)
{
    const struct Case {
        std::int32_t year;
        const char* title;
    } cases[] = {
        {1900, "1900年（明治33年） 日本の祝日"},
        {1912, "1912年（明治45年・大正元年） 日本の祝日"},  // 大正 from 30 July
        {1913, "1913年（大正2年） 日本の祝日"},
        {1926, "1926年（大正15年・昭和元年） 日本の祝日"},  // 昭和 from 25 December
        {1927, "1927年（昭和2年） 日本の祝日"},
        {1988, "1988年（昭和63年） 日本の祝日"},
        {1989, "1989年（昭和64年・平成元年） 日本の祝日"},  // 平成 from 8 January
        {1990, "1990年（平成2年） 日本の祝日"},
        {2019, "2019年（平成31年・令和元年） 日本の祝日"},  // 令和 from 1 May
        {2020, "2020年（令和2年） 日本の祝日"},
        {2026, "2026年（令和8年） 日本の祝日"},
        {2099, "2099年（令和81年） 日本の祝日"},
        {1868, "1868年（明治元年） 日本の祝日"},
        {1867, "1867年 日本の祝日"},  // before the eras the table knows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(ja::CalendarPageTitle(c.year, ErasOfYear(c.year)), c.title);
    }
}

// Every covered year: one era or two, the first counting on from the year
// before, a second one's first year 元年.
TEST(JapaneseEraTest, EachYearFollowsTheOneBefore)
{
    std::vector<EraYear> before = ErasOfYear(kFirstCoveredYear - 1);
    for (std::int32_t year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        SCOPED_TRACE(year);
        const std::vector<EraYear> eras = ErasOfYear(year);
        ASSERT_TRUE(eras.size() == 1 || eras.size() == 2);
        EXPECT_EQ(eras.front(), (EraYear{before.back().era, before.back().year + 1}));
        if (eras.size() == 2) {
            EXPECT_EQ(static_cast<int>(eras[1].era), static_cast<int>(eras[0].era) + 1);
            EXPECT_EQ(eras[1].year, 1);
        }
        before = eras;
    }
}

}  // namespace
}  // namespace twnalo
