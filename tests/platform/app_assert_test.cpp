/*
 * Checks what TWNALO_ASSERT does when its condition holds, and when it fails under the default
 * handling, a throwing handler and a returning one. Failures that end in exit code 3 run in a
 * death test's child process, so the test run survives them. The handler outlives the call that
 * sets it, so a test setting one in the parent process must put the default back.
 */
#include "platform/app_assert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace twnalo {
namespace {

TEST(AppAssertDeathTest, ReportsExpressionSourceAndLineThenExitsWith3)
{
    // Must stay two lines above the assertion, whose line the message reports.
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

// What a library's handler does: the failure becomes an exception that its
// entry point catches, and the process goes on.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void throw_failure(const AssertionFailure& failure)
{
    throw Failed(AssertionFailedText(failure));
}

void do_nothing(const AssertionFailure&) {}

TEST(AppAssert, HandlerThatThrowsTurnsTheFailureIntoAnErrorAndTheDefaultComesBack)
{
    EXPECT_EQ(SetAssertionHandler(throw_failure), nullptr);
    const int line = __LINE__ + 2;
    try {
        TWNALO_ASSERT(2 + 2 == 5);
        ADD_FAILURE() << "the assertion went on";
    } catch (const Failed& failed) {
        EXPECT_EQ(std::string(failed.what()),
                  "Assertion failed: 2 + 2 == 5, file TWNaloApp, line " + std::to_string(line));
    }
    // Each call returns the handler it replaces; null stands for the default.
    EXPECT_EQ(SetAssertionHandler(nullptr), throw_failure);
    EXPECT_EQ(SetAssertionHandler(nullptr), nullptr);
}

TEST(AppAssertDeathTest, HandlerThatReturnsIsFollowedByTheDefault)
{
    // Counts down to the assertion inside the block, past the handler's installation, which
    // happens only in the child.
    const int line = __LINE__ + 4;
    EXPECT_EXIT(
        {
            SetAssertionHandler(do_nothing);
            TWNALO_ASSERT(1 + 1 == 3);
        },
        testing::ExitedWithCode(3),
        "Assertion failed: 1 \\+ 1 == 3, file TWNaloApp, line " + std::to_string(line) +
            "\nAbnormal program termination\n");
}

}  // namespace
}  // namespace twnalo
