// A header of ours that brings in <windows.h> (unique_handle.h does on
// Windows) before message_box.h: the two spellings of the error icon must
// build and mean the same in either order.
#include "platform/unique_handle.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace twnalo {
namespace {

TEST(MessageBoxAfterSystemHeaders, ErrorIconIsStill0x10)
{
    std::uint32_t shown = 0;
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](const std::string&, const std::string&, std::uint32_t flags) { shown = flags; });
    ShowAppMessage("text", MB_ICONERROR);
    SetMessageBoxHandler(previous);
    EXPECT_EQ(shown, 0x10u);
}

}  // namespace
}  // namespace twnalo
