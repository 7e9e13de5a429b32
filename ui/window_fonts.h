// The window's typeface: Tahoma, or the closest face this system offers.
#pragma once

#include <QFont>
#include <QString>

namespace vantor::ui {

// The family used for every text of the window, chosen once per process:
//  1. "Tahoma" when the system has it;
//  2. else the Tahoma-compatible faces of the Wine fonts, when installed
//     (loaded into the application under the family name they declare);
//  3. else a face with Arial metrics ("Liberation Sans", "Arial"), which are
//     near Tahoma's widths, before the platform's default sans face.
// Needs a running QGuiApplication.
QString TahomaFamily();

// The window's font at a height of `pixelSize` em pixels.
QFont TahomaFont(int pixelSize, bool bold);

}  // namespace vantor::ui
