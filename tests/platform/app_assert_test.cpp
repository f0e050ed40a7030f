/*
 * Checks that a failed assertion prints its expression and line and exits with code 3, while a
 * true one changes nothing.
 */
#include "platform/app_assert.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(AppAssertDeathTest, ReportsExpressionSourceAndLineThenExitsWith3)
{
    // The assertion stands two lines below this one.
    const int line = __LINE__ + 2;
    EXPECT_EXIT(
        { TWNALO_ASSERT(1 + 1 == 3); },
        testing::ExitedWithCode(3),
        "Assertion failed: 1 \\+ 1 == 3, file TWNaloApp, line " + std::to_string(line) +
            "\nAbnormal program termination\n");
}

TEST(AppAssert, HoldingConditionDoesNothing)
{
    TWNALO_ASSERT(1 + 1 == 2);
    SUCCEED();
}

}  // namespace
}  // namespace twnalo
