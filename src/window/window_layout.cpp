/*
 * Scales the layout's 96-dpi numbers to a window's dpi and sets out the controls from them, the
 * label and the list taking the width and height left over.
 */
#include "window/window_layout.h"

#include <algorithm>
#include <cstdint>

namespace twnalo {

int ScaledToDpi(int pixels_at_96, unsigned dpi)
{
    const std::int64_t product = std::int64_t{pixels_at_96} * dpi;
    // Division cuts toward zero, so half of 96 is added with the product's sign: 14 at 120 dpi is
    // 1728 / 96 = 18, and -14 gives -18.
    const std::int64_t half = product >= 0 ? 48 : -48;
    return static_cast<int>((product + half) / 96);
}

ScreenSize ScaledToDpi(ScreenSize size_at_96, unsigned dpi)
{
    return {ScaledToDpi(size_at_96.width, dpi), ScaledToDpi(size_at_96.height, dpi)};
}

ControlRects LayOutControls(ScreenSize client, unsigned dpi)
{
    const auto at = [dpi](int pixels) { return ScaledToDpi(pixels, dpi); };
    const int row = at(kTopRowHeight);
    return {
        {at(kEraLeft), 0, at(kEraWidth), row},
        {at(kYearLeft), 0, at(kYearWidth), row},
        {at(kUpDownLeft), 0, at(kUpDownWidth), row},
        {at(kLabelLeft), 0, std::max(client.width - at(kLabelLeft), 0), row},
        {0, row, std::max(client.width, 0), std::max(client.height - row, 0)},
    };
}

}  // namespace twnalo
