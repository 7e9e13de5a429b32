// The sheet's words on the wire to cut. The calculator's "Fil conducteur"
// gives A + B twice, which is one conductor (2B) and its two end spacers
// (2A); the antenna has two conductors. Someone who cuts the calculator's
// total for the whole antenna is a conductor short, so the sheet says what
// that figure is and gives the whole antenna's wire
// (design::WireForWholeAntenna).
#pragma once

#include "sheet_content.h"
#include "vantor/dimensions.h"

namespace vantor::design_ui {

// The section for `dimensions`, quoting the calculator's wire texts from
// `texts`, lengths in metres to the millimetre. At 7.1 MHz (English):
//   Wire to cut for the whole antenna
//   The calculator's "Fil conducteur : 2 x 7.465 m, ou 14.930 m au total."
//   is one conductor (2B) with its two end spacers (2A), not the whole antenna.
//   Two conductors of 2B: 2 x 14.085 m; two end spacers of A: 2 x 0.423 m
//   The whole antenna, 4B + 2A: 29.014 m
//   The calculator's total taken twice, 4 x (A + B), leaves 2A = 0.845 m over for the joints.
SheetSection WireSection(const AntennaDimensions& dimensions, const ResultTexts& texts);

}  // namespace vantor::design_ui
