// The size a window opens at on its screen.
#pragma once

#include <QRect>
#include <QSize>

namespace vantor::design_ui {

// Room left around a window for the title bar and borders that the window
// manager adds (none are known before the window is shown).
inline constexpr QSize kWindowFrameAllowance{16, 48};

// `preferred`, cut to what fits in `available` (the screen without its
// panels) with the frame's allowance, but never below `minimum`.
//   preferred 1000 x 700 on 1024 x 768      -> 1000 x 700
//   preferred 1000 x 700 on 800 x 600       ->  784 x 552
//   minimum    760 x 560 on 800 x 600       ->  784 x 560
QSize OpeningSize(QSize preferred, QSize minimum, const QRect& available);

}  // namespace vantor::design_ui
