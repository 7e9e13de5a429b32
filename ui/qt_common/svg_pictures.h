// The window's pictures. Their single source is the SVG files of ui/assets;
// the build draws them into pictures for plain (1) and dense (2) screens and
// for the icon's sizes, stored so that the window only writes a picture's
// pixels at start (raw_picture.h).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "window_layout.h"

namespace vantor::ui {

// Resource path of the diagram's source, drawn at run time only for screens
// of other densities.
inline constexpr const char* kDiagramResource = ":/assets/antenna.svg";

// The antenna diagram's size in logical pixels; it is shown unscaled.
inline constexpr QSize kDiagramSize{kDiagramExtent.width, kDiagramExtent.height};

// The diagram for a screen of `devicePixelRatio`, one pixel per screen pixel:
//   1     the picture drawn at build time, lines and shapes unsmoothed so
//         that they keep their exact colours, texts smoothed;
//   2     the picture drawn at build time, smoothed;
//   other the SVG drawn now, smoothed, through Qt's SVG image plugin (loaded
//         only then); without the plugin, the nearer built picture scaled.
QPixmap DiagramPicture(qreal devicePixelRatio);

// The program's icon at the usual taskbar and title-bar sizes (16 to 64
// pixels), drawn at build time.
QIcon VantorIcon();

}  // namespace vantor::ui
