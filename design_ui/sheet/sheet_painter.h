// The one drawing of the sheet, for files and printers alike.
#pragma once

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "sheet_content.h"

class QPainter;

namespace vantor::design_ui {

// The sheet is laid out in tenths of a millimetre from the page's top-left
// corner; a device of `dots_per_inch` scales them by dots_per_inch / 254.
inline constexpr double kSheetUnitsPerInch = 254;

// The page in sheet units: A4 is 2100 x 2970, Letter 2159 x 2794.
QSizeF SheetPageUnits(const QPageSize& page);

// Where the antenna diagram lies on the page, in sheet units: 180 mm wide,
// centred across the page, below the heading.
QRectF SheetDiagramRect(const QPageSize& page);

// Where the footer line begins, in sheet units: everything else lies above.
double SheetFooterTop(const QPageSize& page);

// The sheet's title, at its top and in its files' properties.
QString SheetTitle();

// Makes the painter's coordinates sheet units for a device of
// `dots_per_inch`, with the origin at the device's top-left corner.
void UseSheetUnits(QPainter& painter, double dots_per_inch);

// Paints the whole page: the heading with the date, the antenna diagram with
// its ten result labels placed, coloured and set as the calculator's window
// shows them, the load and balun, the wire to cut, and the lengths in feet
// and inches when the content has them. Every text is drawn as text, so
// that PDF and SVG keep it searchable. The painter must be in sheet units
// (UseSheetUnits). Returns the bottom of the last section above the footer.
double PaintSheet(QPainter& painter, const QPageSize& page, const SheetContent& content);

}  // namespace vantor::design_ui
