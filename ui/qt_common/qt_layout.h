// The window's facts of window_layout.h in Qt's types, for the window and
// for anything else that draws them (the printed sheet's diagram), so that
// both read alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>

#include "window_layout.h"

namespace vantor::ui {

constexpr QPoint ToQPoint(Point point) { return QPoint(point.x, point.y); }

// The diagram's top-left corner in the window's client area.
inline constexpr QPoint kDiagramOrigin = ToQPoint(kDiagramCorner);

// Tahoma at the style's em height, bold or regular.
QFont QtFont(const TextStyle& style);
QColor QtColour(Rgb colour);

}  // namespace vantor::ui
