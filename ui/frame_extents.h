// The frame a window manager will draw around a window not yet shown.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace vantor::ui {

// Asks the X11 window manager for the frame it will put around `window`, a
// top-level widget that is not mapped yet (its native window is created
// here): sends _NET_REQUEST_FRAME_EXTENTS and waits up to 250 ms for the
// manager to set _NET_FRAME_EXTENTS. Returns the frame's widths on each side
// of the client area, or nothing when the platform is not X11, when no
// running window manager lists the request in _NET_SUPPORTED (then no
// frame is coming, or its size cannot be known before mapping), or when the
// answer does not come in time. Costs one round trip to the X server when
// no window manager runs.
std::optional<QMargins> RequestFrameExtents(QWidget* window);

}  // namespace vantor::ui
