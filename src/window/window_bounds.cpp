/*
 * Plain arithmetic on rectangles, with no call into a toolkit and no state kept between calls.
 * When a window opens, ChooseStartBounds puts the stored size through FitToScreens and tests the
 * stored position with LiesOnAScreen; when its bounds are saved, BoundsOnAScreen picks one screen
 * by shared area and brings the window into it. A coordinate and a length are added in 64 bits,
 * and the sums are narrowed to int only once they are bounded.
 */
#include "window/window_bounds.h"

#include <algorithm>
#include <cstdint>

namespace twnalo {
namespace {

// The largest size taken where there is no screen to bound it by.
constexpr int kLargestSide = 16384;

// The right and bottom edges are outside: a screen at left 0 with width 1920 holds x from 0 to
// 1919, and 1920 belongs to a neighbour that starts there.
bool contains(const ScreenRect& rect, ScreenPoint point)
{
    // In 64 bits: left + width may pass INT_MAX.
    return point.x >= rect.left && point.y >= rect.top &&
           point.x < std::int64_t{rect.left} + rect.width && point.y < std::int64_t{rect.top} + rect.height;
}

std::int64_t overlap(std::int64_t start_a, std::int64_t length_a, std::int64_t start_b, std::int64_t length_b)
{
    // Spans 100 to 150 and 120 to 220 share 150 - 120 = 30. Without the floor of 0, rectangles
    // apart on both axes would give two negative lengths, and shared_area would multiply them into
    // a positive area.
    return std::max<std::int64_t>(0, std::min(start_a + length_a, start_b + length_b) - std::max(start_a, start_b));
}

std::int64_t shared_area(const ScreenRect& a, const ScreenRect& b)
{
    return overlap(a.left, a.width, b.left, b.width) * overlap(a.top, a.height, b.top, b.height);
}

// The size of the box around every screen.
ScreenSize screens_size(std::span<const ScreenRect> screens)
{
    if (screens.empty()) {
        return {kLargestSide, kLargestSide};
    }
    // The box grows from the first screen's corner, not from 0, 0, which need not lie on a screen
    // and would stretch the box to the origin.
    std::int64_t left = screens.front().left;
    std::int64_t top = screens.front().top;
    std::int64_t right = left;
    std::int64_t bottom = top;
    for (const ScreenRect& screen : screens) {
        left = std::min<std::int64_t>(left, screen.left);
        top = std::min<std::int64_t>(top, screen.top);
        right = std::max<std::int64_t>(right, std::int64_t{screen.left} + screen.width);
        bottom = std::max<std::int64_t>(bottom, std::int64_t{screen.top} + screen.height);
    }
    return {static_cast<int>(std::min<std::int64_t>(right - left, kLargestSide)),
            static_cast<int>(std::min<std::int64_t>(bottom - top, kLargestSide))};
}

// start moved so that [start, start + length) lies within [from, from + room)
// where it fits, and starts at from where it does not.
int clamp_into(int start, int length, int from, int room)
{
    // For start 1800, length 400 and a room of 1920 from 0, last is 1520 and so is the result. A
    // length above room makes last equal to from. The result fits an int, as it is start, from, or
    // a last smaller than start.
    const std::int64_t last = std::int64_t{from} + std::max(room - length, 0);
    return static_cast<int>(std::clamp<std::int64_t>(start, from, last));
}

}  // namespace

int ColumnWidth(int list_width, int scroll_bar_width)
{
    return (list_width - scroll_bar_width) / 2 - 2;
}

ScreenSize FitToScreens(ScreenSize size, std::span<const ScreenRect> screens)
{
    const ScreenSize most = screens_size(screens);
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds are reversed.
    return {std::clamp(size.width, 0, std::max(most.width, 0)), std::clamp(size.height, 0, std::max(most.height, 0))};
}

bool LiesOnAScreen(ScreenPoint point, std::span<const ScreenRect> screens)
{
    return std::any_of(screens.begin(), screens.end(), [point](const ScreenRect& screen) { return contains(screen, point); });
}

StartBounds ChooseStartBounds(const ScreenRect& stored, ScreenSize minimum, std::span<const ScreenRect> screens,
                              ScreenSize layout_size)
{
    // One side too small discards the whole stored rectangle, its position included.
    if (stored.width < minimum.width || stored.height < minimum.height) {
        return {std::nullopt, layout_size};
    }
    StartBounds bounds{std::nullopt, FitToScreens({stored.width, stored.height}, screens)};
    const ScreenPoint position{stored.left, stored.top};
    // Only the top left corner is tested. When it is refused the fitted size still stands, so a
    // window saved on a screen that is gone keeps its size.
    if (position != kLayoutPosition && LiesOnAScreen(position, screens)) {
        bounds.position = position;
    }
    return bounds;
}

ScreenRect BoundsOnAScreen(const ScreenRect& window, std::span<const ScreenRect> screens)
{
    if (screens.empty()) {
        return window;
    }
    const ScreenRect* best = &screens.front();
    for (const ScreenRect& screen : screens) {
        // Strictly greater, so the earlier screen wins a tie, and the first one stays when the
        // window shares no area with a screen.
        if (shared_area(window, screen) > shared_area(window, *best)) {
            best = &screen;
        }
    }
    ScreenRect saved = window;
    // The size is cut before the place is worked out: clamp_into needs the final width and height
    // to find the last start that fits.
    saved.width = std::clamp(window.width, 0, std::max(best->width, 0));
    saved.height = std::clamp(window.height, 0, std::max(best->height, 0));
    saved.left = clamp_into(window.left, saved.width, best->left, best->width);
    saved.top = clamp_into(window.top, saved.height, best->top, best->height);
    return saved;
}

}  // namespace twnalo
