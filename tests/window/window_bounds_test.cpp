/*
 * Checks the arithmetic that places a window and its list columns, with screens given as plain
 * rectangles so that no display is needed. ChooseStartBounds turns stored bounds into a size and,
 * where the stored point can be used, a position; BoundsOnAScreen goes the other way and moves or
 * shrinks a window's bounds to fit one screen before they are stored. The last test joins the two:
 * what the second returns must pass through the first unchanged.
 */
#include "window/window_bounds.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <vector>

namespace twnalo {

// The printers give readable values in GoogleTest's failure messages. GoogleTest finds them by
// argument-dependent lookup, which does not search an unnamed namespace, so they must stay outside
// the one below.
void PrintTo(const ScreenPoint& p, std::ostream* out)
{
    *out << p.x << "," << p.y;
}

void PrintTo(const ScreenSize& s, std::ostream* out)
{
    *out << s.width << "x" << s.height;
}

void PrintTo(const ScreenRect& r, std::ostream* out)
{
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

const std::vector<ScreenRect> kOneScreen = {{0, 0, 800, 600}};
// A second screen left of the first, and a panel along the first's top.
const std::vector<ScreenRect> kTwoScreens = {{0, 24, 1920, 1056}, {-1280, 0, 1280, 1024}};
// The limit itself is accepted: 203 by 90 is kept, while a width of 202 or a height of 89 makes
// the stored bounds unusable.
constexpr ScreenSize kMinimum{203, 90};

TEST(WindowBounds, ColumnsShareTheWidthInsideTheScrollBar)
{
    struct Case {
        const char* what;
        int list_width;
        int scroll_bar_width;
        int column_width;
    };
    // A column is half of what remains after the scroll bar and 4 more pixels, rounded down: (272
    // - 14 - 4) / 2 = 127, and (273 - 4) / 2 = 134.5 becomes 134.
    const Case cases[] = {
        {"layout's list", 272, 0, 134},
        {"one wider: rounded toward zero", 273, 0, 134},
        {"wider", 400, 0, 198},
        {"with a scroll bar", 272, 14, 127},
        {"with a wide scroll bar", 272, 30, 119},
        {"with a scroll bar, odd", 273, 14, 127},
        {"at scale 2", 544, 28, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = ColumnWidth(c.list_width, c.scroll_bar_width);
        EXPECT_EQ(width, c.column_width);
        EXPECT_LE(2 * width, c.list_width - c.scroll_bar_width - 2) << "both fit inside a frame of 1";
    }
}

TEST(WindowBounds, StartBoundsTakeOnlyWhatMakesSense)
{
    struct Case {
        const char* what;
        ScreenRect stored;
        std::vector<ScreenRect> screens;
        std::optional<ScreenPoint> position;
        ScreenSize size;
    };
    // A size below the minimum discards the position too and gives 280 by 320, while a position on
    // no screen leaves the size alone. Sizes are cut to the rectangle around all the screens: for
    // two screens that is -1280 to 1920 by 0 to 1080, so 4000 by 4000 becomes 3200 by 1080. Right
    // edges are exclusive: a left of 800 is already off a screen 800 wide.
    const Case cases[] = {
        {"nothing stored", {287, 172, 280, 320}, kOneScreen, std::nullopt, {280, 320}},
        {"all four", {100, 50, 300, 400}, kOneScreen, ScreenPoint{100, 50}, {300, 400}},
        {"the smallest size", {100, 50, 203, 90}, kOneScreen, ScreenPoint{100, 50}, {203, 90}},
        {"negative width", {100, 50, -300, 400}, kOneScreen, std::nullopt, {280, 320}},
        {"zero width", {100, 50, 0, 400}, kOneScreen, std::nullopt, {280, 320}},
        {"zero height", {100, 50, 300, 0}, kOneScreen, std::nullopt, {280, 320}},
        {"width one short", {100, 50, 202, 400}, kOneScreen, std::nullopt, {280, 320}},
        {"height one short", {100, 50, 300, 89}, kOneScreen, std::nullopt, {280, 320}},
        {"smallest height", {100, 50, 300, INT_MIN}, kOneScreen, std::nullopt, {280, 320}},
        {"larger than the screen", {0, 0, INT_MAX, INT_MAX}, kOneScreen, ScreenPoint{0, 0}, {800, 600}},
        {"larger than one screen of two", {100, 50, 4000, 4000}, kTwoScreens, ScreenPoint{100, 50}, {3200, 1080}},
        {"left of the screen", {-5000, 50, 300, 400}, kOneScreen, std::nullopt, {300, 400}},
        {"below the screen", {100, 100000, 300, 400}, kOneScreen, std::nullopt, {300, 400}},
        {"on the right edge", {800, 50, 300, 400}, kOneScreen, std::nullopt, {300, 400}},
        {"on the second screen", {-1000, 50, 300, 400}, kTwoScreens, ScreenPoint{-1000, 50}, {300, 400}},
        {"under the panel", {100, 10, 300, 400}, kTwoScreens, std::nullopt, {300, 400}},
        {"title bar above the screen", {100, -20, 300, 400}, kOneScreen, std::nullopt, {300, 400}},
        {"no screen at all", {100, 50, 300, 400}, {}, std::nullopt, {300, 400}},
        {"the far corner", {INT_MAX, INT_MAX, 300, 400}, kOneScreen, std::nullopt, {300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartBounds bounds = ChooseStartBounds(c.stored, kMinimum, c.screens);
        EXPECT_EQ(bounds.position, c.position);
        EXPECT_EQ(bounds.size, c.size);
    }
}

// A window drawn at scale 2 opens at its layout's size at that scale where
// no saved size is to be had; a saved size is taken as it is.
TEST(WindowBounds, StartBoundsAtAnotherScaleTakeThatLayoutSize)
{
    constexpr ScreenSize kLayoutAt2{560, 640};
    const std::vector<ScreenRect> screen = {{0, 0, 1600, 1200}};
    // A size of 0 by 0 is below the minimum, so the fourth argument is used; 300 by 400 reaches
    // the minimum and is kept, though smaller than that layout.
    EXPECT_EQ(ChooseStartBounds({100, 50, 0, 0}, kMinimum, screen, kLayoutAt2).size, kLayoutAt2);
    EXPECT_EQ(ChooseStartBounds({100, 50, 300, 400}, kMinimum, screen, kLayoutAt2).size, (ScreenSize{300, 400}));
}

TEST(WindowBounds, SavedBoundsLieOnAScreen)
{
    struct Case {
        const char* what;
        ScreenRect window;
        std::vector<ScreenRect> screens;
        ScreenRect saved;
    };
    // The screen that holds the largest part of the window is chosen, or the first if none holds a
    // part. At left -200, 200 of the 280 columns lie on the second screen, so the window moves to
    // -280 and ends at its edge; at -100, 180 lie on the first and it moves to 0. Past the right
    // edge the left becomes 800 - 280 = 520. In the far corner left + width exceeds an int.
    const Case cases[] = {
        {"on the screen", {100, 50, 300, 400}, kOneScreen, {100, 50, 300, 400}},
        {"filling the screen", {0, 0, 800, 600}, kOneScreen, {0, 0, 800, 600}},
        {"title bar above the screen", {100, -20, 280, 320}, kOneScreen, {100, 0, 280, 320}},
        {"past the right edge", {700, 50, 280, 320}, kOneScreen, {520, 50, 280, 320}},
        {"past the bottom", {100, 500, 280, 320}, kOneScreen, {100, 280, 280, 320}},
        {"far off", {-5000, 100000, 280, 320}, kOneScreen, {0, 280, 280, 320}},
        {"larger than the screen", {-10, -10, 1000, 700}, kOneScreen, {0, 0, 800, 600}},
        {"mostly on the second screen", {-200, 100, 280, 320}, kTwoScreens, {-280, 100, 280, 320}},
        {"mostly on the first screen", {-100, 100, 280, 320}, kTwoScreens, {0, 100, 280, 320}},
        {"under the first screen's panel", {100, 0, 280, 320}, kTwoScreens, {100, 24, 280, 320}},
        {"on no screen: the first", {5000, 5000, 280, 320}, kTwoScreens, {1640, 760, 280, 320}},
        {"no screen at all", {-5000, -20, 280, 320}, {}, {-5000, -20, 280, 320}},
        {"the far corner", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, kOneScreen, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect saved = BoundsOnAScreen(c.window, c.screens);
        EXPECT_EQ(saved, c.saved);
        // Without screens the bounds come back as they were, and ChooseStartBounds would find no
        // position for them, so there is nothing to read back.
        if (!c.screens.empty()) {
            // Read back, the saved bounds open where they were saved.
            const StartBounds again = ChooseStartBounds(saved, kMinimum, c.screens);
            // Must stop the test on failure, since the next line dereferences the optional.
            ASSERT_TRUE(again.position.has_value());
            EXPECT_EQ(*again.position, (ScreenPoint{saved.left, saved.top}));
            EXPECT_EQ(again.size, (ScreenSize{saved.width, saved.height}));
        }
    }
}

}  // namespace
}  // namespace twnalo
