// The curve as files that analyser software and spreadsheets read.
#pragma once

#include <string>

#include "vantor/design/swr_curve.h"

namespace vantor::design {

// CSV, one header line then one row per point:
//   MHz,R ohms,X ohms,VSWR,Resistor share %
//   7.1,643.12,120.1,1.23,87.4
// Numbers with 9 significant digits, '.' whatever the locale; an infinite
// VSWR is written "inf", an unknown share is left empty.
std::string FormatCsv(const SwrCurve& curve);

// A one-port Touchstone (version 1) file: "# MHZ S RI R 50", then per point
// the frequency and S11 as real and imaginary parts, with 9 significant
// digits. S11 is referred to 50 ohms on the cable's side of an ideal balun
// of ratio `balun_ratio`:1, that is to the impedance Z / ratio, so |S11|
// gives the curve's VSWR. Comment lines ("!") name the model.
std::string FormatTouchstone(const SwrCurve& curve, double balun_ratio,
                             const std::string& description);

}  // namespace vantor::design
