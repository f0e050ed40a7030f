// Where the window's controls lie at each scale.

#include "window/window_layout.h"

#include <gtest/gtest.h>

namespace twnalo {
namespace {

TEST(WindowLayout, ScalesToTheNearestPixelAsMulDivRounds)
{
    struct Case {
        int pixels;
        unsigned dpi;
        int scaled;
    };
    // The product is divided by 96 and rounded to the nearest: 3 * 120 / 96 = 3.75 becomes 4, and
    // 1.25 becomes 1. A half goes away from zero on both sides, so -145.5 becomes -146.
    const Case cases[] = {
        {20, 96, 20},  {280, 192, 560}, {97, 144, 146},  // 145.5: the half away from zero
        {1, 120, 1},   {3, 120, 4},     {-97, 144, -146}, {12, 72, 9}, {0, 192, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " at " << c.dpi);
        EXPECT_EQ(ScaledToDpi(c.pixels, c.dpi), c.scaled);
    }
    EXPECT_EQ(ScaledToDpi(ScreenSize{280, 320}, 144), (ScreenSize{420, 480}));
}

TEST(WindowLayout, TopRowAndListFillTheClientArea)
{
    const ControlRects at96 = LayOutControls({272, 295}, 96);
    EXPECT_EQ(at96.era, (ScreenRect{4, 0, 28, 20}));
    EXPECT_EQ(at96.year, (ScreenRect{36, 0, 40, 20}));
    EXPECT_EQ(at96.up_down, (ScreenRect{76, 0, 14, 20}));
    EXPECT_EQ(at96.label, (ScreenRect{97, 0, 175, 20}));
    EXPECT_EQ(at96.list, (ScreenRect{0, 20, 272, 275}));

    // The label and the list take what the fixed parts leave: the label starts at 97 * 2 = 194 and
    // is 544 - 194 = 350 wide, the list is 590 - 40 = 550 high.
    const ControlRects at192 = LayOutControls({544, 590}, 192);
    EXPECT_EQ(at192.year, (ScreenRect{72, 0, 80, 40}));
    EXPECT_EQ(at192.label, (ScreenRect{194, 0, 350, 40}));
    EXPECT_EQ(at192.list, (ScreenRect{0, 40, 544, 550}));

    // Smaller than the top row: no side below 0.
    const ControlRects tiny = LayOutControls({50, 10}, 96);
    // 50 - 97 and 10 - 20 are both negative and must become 0.
    EXPECT_EQ(tiny.label.width, 0);
    EXPECT_EQ(tiny.list, (ScreenRect{0, 20, 50, 0}));
}

}  // namespace
}  // namespace twnalo
