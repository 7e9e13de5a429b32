// Where the window goes when it is first shown.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantor::ui {

// window_centring.h's CentredCorner in Qt's types: `desktop` is the virtual
// desktop, of which only the top-left corner counts.
QPoint CentredOnPrimaryDisplay(const QRect& primary, const QRect& desktop, const QSize& outer);

}  // namespace vantor::ui
