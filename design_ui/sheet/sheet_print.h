// The sheet on a printer, drawn as for the files.
#pragma once

#include "sheet_content.h"

class QPrinter;

namespace vantor::design_ui {

// Prints the one-page sheet on the printer's paper, laid out from the
// page's top-left corner. False when the printer cannot start.
bool PrintSheet(QPrinter& printer, const SheetContent& content);

}  // namespace vantor::design_ui
