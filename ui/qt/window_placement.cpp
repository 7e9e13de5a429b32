#include "window_placement.h"

#include <algorithm>

namespace vantor::ui {

QPoint CentredOnPrimaryDisplay(const QRect& primary, const QRect& desktop, const QSize& outer) {
    // int division truncates toward zero, also for a window wider than the display.
    const int x = primary.left() + (primary.width() - outer.width()) / 2;
    const int y = primary.top() + (primary.height() - outer.height()) / 2;
    return {std::max(x, desktop.left()), std::max(y, desktop.top())};
}

}  // namespace vantor::ui
