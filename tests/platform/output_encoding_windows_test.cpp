#include "platform/output_encoding.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace twnalo {
namespace {

// A program started with no console (from the Explorer, a scheduled task,
// or wine without a terminal, as the tests run) writes UTF-8.
TEST(DefaultOutputEncoding, Utf8WithoutAConsole)
{
    if (::GetConsoleOutputCP() != 0) {
        GTEST_SKIP() << "this process has a console";
    }
    EXPECT_EQ(DefaultOutputEncoding(), OutputEncoding::kUtf8);
}

// The default follows the console this process has, as cmd's `chcp` sets
// it: a console of its own, whose code page the test sets.
TEST(DefaultOutputEncoding, FollowsTheConsolesOutputCodePage)
{
    const UINT before = ::GetConsoleOutputCP();
    if (before == 0 && !::AllocConsole()) {
        GTEST_SKIP() << "no console can be made here (wine without a display)";
    }
    struct Case {
        UINT code_page;
        OutputEncoding encoding;
    };
    for (const Case& c : {Case{932, OutputEncoding::kCp932}, Case{65001, OutputEncoding::kUtf8},
                          Case{437, OutputEncoding::kUtf8}, Case{1252, OutputEncoding::kUtf8}}) {
        SCOPED_TRACE(c.code_page);
        ASSERT_TRUE(::SetConsoleOutputCP(c.code_page));
        EXPECT_EQ(DefaultOutputEncoding(), c.encoding);
    }
    if (before == 0) {
        ::FreeConsole();
    } else {
        ::SetConsoleOutputCP(before);
    }
}

}  // namespace
}  // namespace twnalo
