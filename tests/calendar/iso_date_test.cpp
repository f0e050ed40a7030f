#include "calendar/iso_date.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

using namespace std::chrono;

TEST(IsoDate, WritesEachPartZeroPadded)
{
    EXPECT_EQ(IsoDate(2026y / 1 / 2), "2026-01-02");
    EXPECT_EQ(IsoDate(1y / 12 / 31), "0001-12-31");
    // A day that does not exist, as a line asked for it.
    EXPECT_EQ(IsoDateText(2003, 13, 1), "2003-13-01");
    EXPECT_EQ(IsoDateText(2009, 259, 34), "2009-259-34");
}

TEST(ReadIsoDate, TheShapeAlone)
{
    struct Case {
        const char* text;
        std::optional<year_month_day> date;
    };
    const Case cases[] = {
        {"2026-05-05", 2026y / 5 / 5},
        {"1900-01-01", 1900y / 1 / 1},
        {"2003-02-30", 2003y / 2 / 30},  // read; not ok()
        {"0000-01-01", year{0} / 1 / 1},
        {"2026-5-5", std::nullopt},
        {"2026/05/05", std::nullopt},
        {"2026-05-05 ", std::nullopt},
        {" 2026-05-05", std::nullopt},
        {"+026-05-05", std::nullopt},
        {"2026--5-05", std::nullopt},
        {"2026-0x-05", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadIsoDate(c.text), c.date);
    }
    for (year_month_day d = 1900y / 1 / 1; d <= 2099y / 12 / 31; d = sys_days{d} + days{1}) {
        ASSERT_EQ(ReadIsoDate(IsoDate(d)), d);
    }
}

}  // namespace
}  // namespace twnalo
