/*
 * Checks when ErrorReportText ends a message with a full stop.
 */
#include "platform/exception.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(ErrorReportText, AddsFullStopOnlyAfterBytesSortingAfterIt)
{
    // The last byte, 0x9F, exceeds '.' (0x2E) only when compared as unsigned.
    EXPECT_EQ(ErrorReportText("日付に変換できない値が渡されました"), "日付に変換できない値が渡されました.");
    EXPECT_EQ(ErrorReportText("done."), "done.");
    EXPECT_EQ(ErrorReportText("what?"), "what?.");
    EXPECT_EQ(ErrorReportText("a-"), "a-");  // '-' sorts before '.'
    EXPECT_EQ(ErrorReportText(""), "");
}

}  // namespace
}  // namespace twnalo
