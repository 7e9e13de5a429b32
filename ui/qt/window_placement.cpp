/*
 * Passes rectangles to CentredCorner as corner and size, not through QRect's right() and bottom(),
 * which lie one pixel inside the edge.
 */
#include "window_placement.h"

#include "window_centring.h"

namespace vantor::ui {

QPoint CentredOnPrimaryDisplay(const QRect& primary, const QRect& desktop, const QSize& outer) {
    const Point corner =
        CentredCorner({{primary.left(), primary.top()}, {primary.width(), primary.height()}},
                      {desktop.left(), desktop.top()}, {outer.width(), outer.height()});
    return {corner.x, corner.y};
}

}  // namespace vantor::ui
