// Where the window goes when it is first shown.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantor::ui {

// Top-left corner that centres a window of outer size `outer` (frame
// included) on the full area of the primary display `primary` (the area the
// taskbar covers counts too). Each half of the difference is truncated toward
// zero; a corner left of or above the virtual desktop `desktop` (the union of
// all displays) is moved to its left or top edge.
// Example: primary 1024x768 at (0,0), outer 684x565 -> (170, 101).
QPoint CentredOnPrimaryDisplay(const QRect& primary, const QRect& desktop, const QSize& outer);

}  // namespace vantor::ui
