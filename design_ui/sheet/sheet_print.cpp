#include "sheet_print.h"

#include <QPainter>
#include <QPrinter>

#include "sheet_painter.h"

namespace vantor::design_ui {

bool PrintSheet(QPrinter& printer, const SheetContent& content) {
    // The sheet keeps its own margins, measured from the paper's edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    UseSheetUnits(painter, printer.resolution());
    PaintSheet(painter, printer.pageLayout().pageSize(), content);
    return painter.end();
}

}  // namespace vantor::design_ui
