/*
 * Clamps a window's width and height independently to its screen.
 */
#include "window_size.h"

namespace vantor::design_ui {

QSize OpeningSize(QSize preferred, QSize minimum, const QRect& available) {
    const QSize room = available.size() - kWindowFrameAllowance;
    // Expanding last lets the minimum win over a smaller room.
    return preferred.boundedTo(room).expandedTo(minimum);
}

}  // namespace vantor::design_ui
