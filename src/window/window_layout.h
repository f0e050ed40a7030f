#pragma once
// Where the main window's controls lie, in pixels at 96 dots per inch: the
// top row with StaticText1, edtYear, udYear and Label1 from left to right,
// and lvHoliday below it filling the rest of the client area. A window
// drawn at another scale multiplies every number by dpi / 96.

#include <array>
#include <string_view>

#include "window/window_bounds.h"

namespace twnalo {

// udYear's position, and so edtYear's text, in the stored layout.
inline constexpr int kLayoutYear = 2001;

inline constexpr int kTopRowHeight = 20;
inline constexpr int kEraLeft = 4, kEraWidth = 28;
inline constexpr int kYearLeft = 36, kYearWidth = 40;
inline constexpr int kUpDownLeft = 76, kUpDownWidth = 14;
inline constexpr int kLabelLeft = 97;
// The smallest client area that shows the top row's texts and a row of the
// list, where the toolkit does not work it out from the controls.
inline constexpr ScreenSize kMinimumClientSize{200, 70};
// The window's font: 12 pixels high, 9 points.
inline constexpr int kFontPixels = 12;
// The families of the window's font, UTF-8, in the order both windows look
// for them: Meiryo UI, which Japanese Windows has from Vista on, and Yu
// Gothic UI, which every Windows has from 8.1 on, draw Japanese at any scale;
// then ＭＳ Ｐゴシック, the window's font of old, and the Japanese fonts that
// Debian installs, so that Japanese names never show as boxes. The Win32
// window takes the first that the system has, the Qt window every one it
// has, the first before the rest; with none, the toolkit's default font.
inline constexpr std::array<std::string_view, 5> kWindowFontFamilies = {
    "Meiryo UI", "Yu Gothic UI", "ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP",
};
// Where a tooltip's long line wraps.
inline constexpr int kTipWidth = 480;

// pixels_at_96 at dpi, rounded to the nearest pixel, halves away from zero
// (as Windows' MulDiv rounds).
int ScaledToDpi(int pixels_at_96, unsigned dpi);
ScreenSize ScaledToDpi(ScreenSize size_at_96, unsigned dpi);

// The controls' rectangles, relative to the client area's top left corner.
struct ControlRects {
    ScreenRect era;      // StaticText1
    ScreenRect year;     // edtYear
    ScreenRect up_down;  // udYear
    ScreenRect label;    // Label1, to the right edge
    ScreenRect list;     // lvHoliday
};

// The controls of a client area of client pixels at dpi. No side is below 0.
ControlRects LayOutControls(ScreenSize client, unsigned dpi);

}  // namespace twnalo
