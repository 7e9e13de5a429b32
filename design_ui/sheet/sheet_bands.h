// The sheet's table of the design check per amateur band: each band part
// with its largest VSWR, and when the check solved the patterns, the share
// radiated and the gain at 20 degrees at its centre.
#pragma once

#include "sheet_content.h"
#include "vantor/design/study.h"

namespace vantor::design_ui {

// One row per band of `figures`, the bands of ITU `region` (named in the
// first column's heading); the radiation's cells are empty when the
// figures carry none.
SheetTable SheetBandTable(const design::StudyFigures& figures, int region);

}  // namespace vantor::design_ui
