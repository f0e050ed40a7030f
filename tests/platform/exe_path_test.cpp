/*
 * Checks that ExecutablePath gives an absolute path ending in the name of this test program.
 */
#include "platform/exe_path.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(path.ends_with("/exe_path_test")) << path;
}

}  // namespace
}  // namespace twnalo
