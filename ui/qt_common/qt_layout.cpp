/*
 * Turns the shared layout's text styles and colours into Qt fonts and colours.
 */
#include "qt_layout.h"

#include "window_fonts.h"

namespace vantor::ui {

QFont QtFont(const TextStyle& style) { return TahomaFont(style.pixelHeight, style.bold); }

QColor QtColour(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace vantor::ui
