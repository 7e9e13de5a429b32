// The window's pictures, drawn from the SVG files built into the program.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vantor::ui {

// Resource paths of the pictures.
inline constexpr const char* kDiagramResource = ":/assets/antenna.svg";
inline constexpr const char* kIconResource = ":/assets/vantor-icon.svg";

// The antenna diagram's size in logical pixels; it is shown unscaled.
inline constexpr QSize kDiagramSize{658, 496};

// Renders the SVG resource `path` into a pixmap of `logicalSize` logical
// pixels for a screen of `devicePixelRatio`, so that it stays sharp on dense
// screens. Areas the drawing leaves uncovered are filled with `background`.
QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio,
                  const QColor& background);

// The program's icon at the usual taskbar and title-bar sizes.
QIcon VantorIcon();

}  // namespace vantor::ui
