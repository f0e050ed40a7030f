#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twnalo {
namespace {

// One or more digits, in the regular expressions of GoogleTest's death
// tests: POSIX's on Linux, GoogleTest's own simple ones on Windows.
#if GTEST_USES_SIMPLE_RE
constexpr char kDigits[] = "\\d+";
#else
constexpr char kDigits[] = "[0-9]+";
#endif

struct Shown {
    std::string text, caption;
    std::uint32_t flags;
    bool operator==(const Shown&) const = default;
};

TEST(ShowAppMessage, HandsTextTitleAndFlagsToTheInstalledHandler)
{
    std::vector<Shown> shown;
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](const std::string& text, const std::string& caption, std::uint32_t flags) {
            shown.push_back({text, caption, flags});
        });

    ShowAppMessage("祝日定義ファイルが存在しません。", MB_ICONERROR);
    SetApplicationTitle("Tarnwick/Holiday Ver.1.0");
    ShowAppMessage("", 0x30);
    SetApplicationTitle("");

    SetMessageBoxHandler(previous);
    const std::vector<Shown> expected = {
        {"祝日定義ファイルが存在しません。", "", 0x10},
        {"", "Tarnwick/Holiday Ver.1.0", 0x30},
    };
    EXPECT_EQ(shown, expected);
}

TEST(ShowAppMessage, DefaultWritesTheTextOnItsOwnLineToStandardError)
{
    // An empty handler puts the default back, whatever was installed before.
    SetMessageBoxHandler([](const std::string&, const std::string&, std::uint32_t) {});
    SetMessageBoxHandler(nullptr);
    testing::internal::CaptureStderr();
    ShowAppMessage("one", MB_ICONERROR);
    ShowAppMessage("two", MB_ICONERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "one\ntwo\n");
}

TEST(ShowAppMessageDeathTest, NullTextIsAnAssertion)
{
    EXPECT_EXIT(ShowAppMessage(nullptr, MB_ICONERROR), testing::ExitedWithCode(3),
                std::string("Assertion failed: pszMessage != NULL, file TWNaloApp, line ") + kDigits + "\n");
}

}  // namespace
}  // namespace twnalo
