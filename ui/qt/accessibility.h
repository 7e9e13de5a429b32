// What screen readers are told about the window beyond Qt's defaults.
#pragma once

namespace vantor::ui {

// Makes Qt report the program's main window (class TFormMain) to screen
// readers as a window (a frame on AT-SPI) rather than as a plain client
// area. Costs one entry in Qt's list of accessibility factories; nothing is
// created unless an assistive technology asks. Call once, before the
// window is shown.
void InstallAccessibleRoles();

}  // namespace vantor::ui
