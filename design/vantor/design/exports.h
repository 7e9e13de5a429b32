// The curve as files that analyser software and spreadsheets read.
#pragma once

#include <string>
#include <vector>

#include "vantor/design/band_radiation.h"
#include "vantor/design/bands.h"
#include "vantor/design/power_budget.h"
#include "vantor/design/swr_curve.h"

namespace vantor::design {

// CSV, one header line then one row per point:
//   MHz,R ohms,X ohms,VSWR,Resistor share %
//   7.1,643.12,120.1,1.23,87.4
// Numbers with 9 significant digits, '.' whatever the locale; an infinite
// VSWR is written "inf", an unknown share is left empty.
std::string FormatCsv(const SwrCurve& curve);

// The same with the power budget at each point (parallel to the curve's
// points), in three more columns at the end:
//   ...,Resistor share %,Radiated %,Resistor %,Ground and wire %
//   ...,87.4,4.21,87.4,8.39
// An empty budget writes FormatCsv's text.
std::string FormatCsv(const SwrCurve& curve, const std::vector<PowerShares>& budget);

// One row per band part, its radiation parallel:
//   Band,Low MHz,High MHz,Centre MHz,Largest VSWR,Radiated %,Resistor %,
//   Ground and wire %,Gain 10 dBi,Gain 20 dBi,Gain 30 dBi,Peak dBi,
//   Peak elevation deg,Peak azimuth deg,Front to side dB
//   40 m,7.1,7.2,7.15,1.82,4.2,80.1,15.7,-3.1,1.2,2.9,3.4,35,90,2.1
// with the numbers as FormatCsv writes them. Throws std::invalid_argument
// when the two lists differ in length.
std::string FormatBandsCsv(const std::vector<BandFigures>& bands,
                           const std::vector<BandRadiation>& radiation);

// A one-port Touchstone (version 1) file: "# MHZ S RI R 50", then per point
// the frequency and S11 as real and imaginary parts, with 9 significant
// digits. S11 is referred to 50 ohms on the cable's side of an ideal balun
// of ratio `balun_ratio`:1, that is to the impedance Z / ratio, so |S11|
// gives the curve's VSWR. Comment lines ("!") name the model.
std::string FormatTouchstone(const SwrCurve& curve, double balun_ratio,
                             const std::string& description);

}  // namespace vantor::design
