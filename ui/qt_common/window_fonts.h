// The window's typeface: Tahoma, or the closest face this system offers.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace vantor::ui {

// Makes the program's own Tahoma faces known to the application, once per
// process, when the system has no "Tahoma" of its own. The faces travel
// inside the program (when it was built with them, see ui/fonts): Wine's
// regular Tahoma, and a bold derived from Wine's bold with heavier stems and
// the same advance widths (Wine's own bold has the regular face's stroke
// weight). Both register under the family "Tahoma". Returns whether a
// "Tahoma" family is now available. Cheap: two faces read from the program's
// memory, and only when the system lacks Tahoma. Needs a QGuiApplication.
// Programs that draw with the window's fonts (a printed sheet, say) call
// this, or TahomaFamily(), before choosing their fonts.
bool RegisterWindowFaces();

// The family used for every text of the window, chosen once per process:
//  1. "Tahoma", the system's own or the program's (RegisterWindowFaces);
//  2. else a face with Arial metrics ("Liberation Sans", "Arial"), which are
//     near Tahoma's widths, before the platform's default sans face.
// Needs a running QGuiApplication.
QString TahomaFamily();

// The window's font at a height of `pixelSize` em pixels.
QFont TahomaFont(int pixelSize, bool bold);

// Tahoma's text height (ascent plus descent, 2049 + 423 units of 2048 per em)
// at `pixelSize` em pixels, rounded down: 19 at 16 px. A stand-in face may
// have another line height; controls sized from Tahoma's use this.
int TahomaTextHeight(int pixelSize);

// A line of text as Windows lays it out in `font`: the face's Windows ascent
// and descent (usWinAscent and usWinDescent of its OS/2 table) at the font's
// pixel size, each rounded to whole pixels, as GDI does: 15 and 3 for
// Tahoma at 15 px. Qt goes by the typographic ascent (12 there), so its text
// sits higher in a line and its lines are shorter. Nothing for a face
// without an OS/2 table.
struct WindowsLine {
    int ascent;
    int descent;
    int height() const { return ascent + descent; }
};
std::optional<WindowsLine> WindowsLineOf(const QFont& font);

}  // namespace vantor::ui
