#include "window_centring.h"

#include <algorithm>

namespace vantor::ui {

Point CentredCorner(const Rect& primary, Point desktop, Size outer) {
    // int division truncates toward zero, also for a window wider than the display.
    const int x = primary.corner.x + (primary.size.width - outer.width) / 2;
    const int y = primary.corner.y + (primary.size.height - outer.height) / 2;
    return {std::max(x, desktop.x), std::max(y, desktop.y)};
}

}  // namespace vantor::ui
