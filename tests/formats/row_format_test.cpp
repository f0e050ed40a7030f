#include "formats/row_format.h"

#include <gtest/gtest.h>

#include "formats/text_format.h"
#include "support/scoped_env.h"

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(IsoDate, FourTwoAndTwoDigits)
{
    EXPECT_EQ(IsoDate(2003y / July / 21), "2003-07-21");
    EXPECT_EQ(IsoDate(1y / January / 1), "0001-01-01");
}

TEST(TextFormat, TheWindowsColumnsWithATab)
{
    // The date text follows the user's locale, read when the format is made:
    // on POSIX from the environment; on Windows from the user's settings,
    // which a test does not change (nalo_test runs nalo under each locale).
    const ListedHoliday row{2003y / July / 21, "海の日", 7};
#ifndef _WIN32
    {
        const testing_support::ScopedEnv japanese("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(TextFormat().Row(row), "2003/07/21(月)\t海の日\n");
    }
    const testing_support::ScopedEnv c_locale("LC_ALL", "C");
    EXPECT_EQ(TextFormat().Row(row), "2003/07/21(Mon)\t海の日\n");
#endif
    EXPECT_EQ(NameFormat().Row(row), "海の日\n");
    EXPECT_EQ(TextFormat().Begin() + TextFormat().End(), "");
}

}  // namespace
}  // namespace twnalo
