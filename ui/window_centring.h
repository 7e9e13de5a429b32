// Where the calculator window goes when it is first shown, in no toolkit's
// types: each front end asks its toolkit for the displays and the frame.
#pragma once

#include "window_layout.h"

namespace vantor::ui {

struct Rect {
    Point corner;  // top-left
    Size size;
};

// Top-left corner that centres a window of outer size `outer` (frame
// included) on the full area of the primary display `primary` (the area the
// taskbar covers counts too). Each half of the difference is truncated
// toward zero; a corner left of or above `desktop`, the top-left corner of
// the virtual desktop (the union of all displays), is moved to its left or
// top edge.
// Examples: primary 1024x768 at (0,0), outer 684x565 -> (170, 101);
// primary 640x480 at (0,0), outer 741x581, desktop from (-1280,-200) ->
// (-50, -50), since -101 / 2 is -50.
Point CentredCorner(const Rect& primary, Point desktop, Size outer);

}  // namespace vantor::ui
