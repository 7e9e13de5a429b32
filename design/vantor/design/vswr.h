// Standing-wave ratio on the line that feeds an impedance, and its summary
// over a frequency range.
#pragma once

#include <complex>
#include <vector>

namespace vantor::design {

// VSWR of a load `z` (ohms) on a line of real impedance `z0` (> 0):
// (1 + |G|) / (1 - |G|) with G = (z - z0) / (z + z0). Infinite when |G| = 1
// (a pure reactance, an open or a short). A load of negative resistance,
// which no passive antenna has, also gives infinity.
//   (600, 600) -> 1     (1200, 600) -> 2     (300, 600) -> 2
//   (600 + j600, 600) -> 2.618...
double Vswr(std::complex<double> z, double z0);

// How a VSWR curve sits over its range.
struct VswrSummary {
    double largest;        // the largest sampled VSWR
    double share_under_2;  // share of the range (0 to 1) where VSWR < 2
    double share_under_3;  // ... where VSWR < 3
};

// Summarises samples of a VSWR curve at increasing frequencies (two or more,
// as many frequencies as values). Between two samples the curve is taken as
// the straight line joining them, so a share counts the part of each step
// below the threshold, not whole samples.
//   f {1, 2, 3}, vswr {1, 3, 1.5} -> largest 3, under 2: (0.5 + 0.5 / 1.5) / 2
// Throws std::invalid_argument for fewer than two samples, sizes that differ
// or frequencies that do not increase.
VswrSummary SummariseVswr(const std::vector<double>& frequencies, const std::vector<double>& vswr);

// The share of the straight step from (f0, v0) to (f1, v1) that lies below
// `threshold`, as a length in the units of f.
double LengthBelow(double f0, double v0, double f1, double v1, double threshold);

}  // namespace vantor::design
