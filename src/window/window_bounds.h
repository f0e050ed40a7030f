#pragma once
// The main window's place and size: the bounds it opens with, the bounds it
// saves, and the widths of its list's columns. Pixels; a window's bounds are
// its outer bounds, frame included, in screen coordinates. Screens are the
// parts of each screen that windows may take (without its panels).

#include <optional>
#include <span>

namespace twnalo {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The bounds the window asks for until the settings file says otherwise. The
// layout's position is no place of the user's: the desktop places the window.
inline constexpr ScreenPoint kLayoutPosition{287, 172};
inline constexpr ScreenSize kLayoutOuterSize{280, 320};

// The width of each of the list's two columns: half the width the list
// has inside its vertical scroll bar, rounded toward zero, less 2. The list
// is list_width wide, frame included; scroll_bar_width is 0 while the
// vertical scroll bar is hidden. So the columns fill the list without a
// horizontal scroll bar, and a list of 272 has columns of 134.
int ColumnWidth(int list_width, int scroll_bar_width);

// size with each side brought into [0, the side of the box around every
// screen]: no window is larger than the screens could show (a stored size of
// 2^31-1 would otherwise ask for gigabytes of window buffer). Without
// screens, 16384 is the most.
ScreenSize FitToScreens(ScreenSize size, std::span<const ScreenRect> screens);

// True when point lies on one of screens.
bool LiesOnAScreen(ScreenPoint point, std::span<const ScreenRect> screens);

// Where and how large the window opens.
struct StartBounds {
    std::optional<ScreenPoint> position;  // none: the desktop places the window
    ScreenSize size;
};

// The bounds the window opens with for stored, the bounds that the settings
// file gave (the layout's where it gave none). A width or height below
// minimum (the window's smallest outer size) is no saved size: layout_size,
// placed by the desktop (kLayoutOuterSize at scale 1, that much larger where
// the window is drawn larger). Another size is fitted (FitToScreens). The stored position places the window when it lies on a
// screen and is not the layout's; otherwise the desktop places it.
StartBounds ChooseStartBounds(const ScreenRect& stored, ScreenSize minimum, std::span<const ScreenRect> screens,
                              ScreenSize layout_size = kLayoutOuterSize);

// The bounds to save for a window at window: moved, and where it is larger
// cut, onto the screen it shares most with (the first screen when it shares
// none), so that what is saved is always a place and size on a screen.
// Without screens, window as it is.
ScreenRect BoundsOnAScreen(const ScreenRect& window, std::span<const ScreenRect> screens);

}  // namespace twnalo
