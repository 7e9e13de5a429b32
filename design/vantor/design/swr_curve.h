// The VSWR curve over a sweep, with the resistor's share of the power, and
// the figures drawn from it.
#pragma once

#include <complex>
#include <vector>

#include "vantor/design/load_choices.h"
#include "vantor/design/two_port.h"
#include "vantor/design/vswr.h"

namespace vantor::design {

// One frequency of the curve.
struct SwrPoint {
    double frequency_mhz;
    std::complex<double> impedance;  // at the feed, ohms
    double vswr;                     // referred to the balun's line impedance
    double resistor_share = -1.0;    // 0 to 1; -1 when not known
};

// The whole curve and its summary.
struct SwrCurve {
    std::vector<SwrPoint> points;
    VswrSummary summary{};
};

// One point from the two-port view, for one load and balun.
SwrPoint SwrPointOf(const TwoPortPoint& point, const LoadAndBalun& pair);

// The curve over the two-port sweep (two or more increasing frequencies) for
// one load and balun, with the resistor's share at each frequency, and its
// summary.
SwrCurve MakeSwrCurve(const std::vector<TwoPortPoint>& two_port, const LoadAndBalun& pair);

// Where the resistor's share is largest and smallest over a curve's points.
struct ShareSummary {
    double largest;  // 0 to 1
    double largest_at_mhz;
    double smallest;
    double smallest_at_mhz;
};

// Throws std::invalid_argument when a point has no share or there is none.
ShareSummary SummariseShares(const std::vector<SwrPoint>& points);

// The resistor's rating for a transmitter power: the largest share times the
// power, in watts, for a continuous carrier at full power.
double ResistorWatts(double largest_share, double transmitter_watts);

// The voltage across the resistor when it takes `resistor_watts` (above or
// at zero) in `load_ohms` (above zero): RMS sqrt(P R), and the crest of the
// sine wave, sqrt(2) times that. Fed ResistorWatts at the transmitter's full
// power, the peak is what the resistor sees at key-down in every mode, or at
// the envelope's peaks in SSB: the duty factors below lower its heat, not
// its voltage. Unrounded.
//   (100, 50) -> {70.71, 100.0}     (89.1, 650) -> {240.66, 340.34}
//   (0, 650) -> {0, 0}
struct ResistorVolts {
    double rms;
    double peak;
};
ResistorVolts ResistorVoltage(double resistor_watts, double load_ohms);

// Average power over a transmission, as a fraction of the peak (key-down)
// power, for the common modes: continuous modes (FM, RTTY, FT8, a tuning
// carrier) load the resistor fully; conversational CW 40 %, conversational
// SSB 20 % without speech processing. These are the operating duty factors
// of the FCC's OET Bulletin 65, Supplement B (Additional Information for
// Amateur Radio Stations), the table the amateur RF exposure guides reprint.
inline constexpr double kContinuousDuty = 1.0;
inline constexpr double kCwDuty = 0.4;
inline constexpr double kSsbDuty = 0.2;

}  // namespace vantor::design
