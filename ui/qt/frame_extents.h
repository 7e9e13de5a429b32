// The frame a window manager will draw around a window not yet shown.
#pragma once

#include <QMargins>
#include <memory>
#include <optional>

class QWidget;

namespace vantor::ui {

// Asks the X11 window manager for the frame it will put around `window`, a
// top-level widget that is not mapped yet (its native window is created
// here), by sending _NET_REQUEST_FRAME_EXTENTS. The manager answers, by
// setting _NET_FRAME_EXTENTS, while the program goes on building the
// window; answer() then waits only for what has not come yet, up to 250 ms
// from the question. Making the request costs one wait for the X server
// when no window manager runs, two when one does.
class FrameExtentsRequest {
  public:
    explicit FrameExtentsRequest(QWidget* window);
    ~FrameExtentsRequest();
    FrameExtentsRequest(const FrameExtentsRequest&) = delete;
    FrameExtentsRequest& operator=(const FrameExtentsRequest&) = delete;

    // The frame's widths on each side of the client area, or nothing when
    // the platform is not X11, when no running window manager lists the
    // request in _NET_SUPPORTED (then no frame is coming, or its size cannot
    // be known before mapping), or when the answer does not come in time.
    // Asked once: later calls give nothing.
    std::optional<QMargins> answer();

  private:
    struct Pending;
    std::unique_ptr<Pending> pending_;
};

}  // namespace vantor::ui
