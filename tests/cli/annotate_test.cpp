/*
 * Checks which texts ReadDataDate accepts as a date: a year, month and day joined by hyphens or
 * slashes, or eight digits run together. Each row gives a text and the date expected, or nullopt
 * where the text must be refused.
 */
#include "cli/annotate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace twnalo::cli {
namespace {

using namespace std::chrono;

TEST(ReadDataDate, TakesTheFourFormsOfACoveredDayAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<year_month_day> date;
    };
    // With slashes the month and day may have one or two digits each, so 2026/5/06 is read; with
    // hyphens both need two. The whole text must match, and a blank before or after it is enough
    // for a refusal. A well-formed date must also exist and lie in 1900 to 2099.
    const Case cases[] = {
        {"2026-05-06", year{2026} / May / 6},
        {"2026/5/6", year{2026} / May / 6},
        {"2026/05/06", year{2026} / May / 6},
        {"2026/5/06", year{2026} / May / 6},
        {"2026/12/31", year{2026} / December / 31},
        {"20260506", year{2026} / May / 6},
        {"19000101", year{1900} / January / 1},
        {"2099-12-31", year{2099} / December / 31},
        {"18991231", std::nullopt},       // before the covered days
        {"2100-01-01", std::nullopt},     // after them
        {"2026-02-29", std::nullopt},     // no such day
        {"2026/2/30", std::nullopt},
        {"2026-5-6", std::nullopt},       // ISO text is zero-padded
        {"2026-05-6", std::nullopt},
        {"2026/005/6", std::nullopt},
        {"2026-05/06", std::nullopt},     // one separator throughout
        {"2026/5/", std::nullopt},
        {"2026//56", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026050", std::nullopt},
        {"202605066", std::nullopt},
        {"2026O506", std::nullopt},
        {"+2026-5-6", std::nullopt},
        {"2026-05-06 ", std::nullopt},
        {" 2026/5/6", std::nullopt},
        {"", std::nullopt},
        {"受注日", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDataDate(c.text), c.date);
    }
}

}  // namespace
}  // namespace twnalo::cli
