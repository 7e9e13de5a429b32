// Reading the results that matter here out of nec2c's printed listing.
#pragma once

#include <complex>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vantor::design {

// The input impedance at the source for one frequency of a sweep.
struct FeedImpedance {
    double frequency_mhz;            // as printed: 5 significant digits
    std::complex<double> impedance;  // ohms, R + jX
};

// A listing that does not read as expected.
class NecOutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads, in order, every frequency block of an nec2c listing: the value of
// the "FREQUENCY :" line and the impedance columns of the first line under
// "ANTENNA INPUT PARAMETERS" (the first source's). A listing cut short after
// a frequency line (the run stopped) ends the list there; the caller compares
// the list with its sweep.
//   "FREQUENCY : 7.1000E+00 MHz" ... "1 18 1.0E+00 ... 6.4312E+02 1.2010E+02 ..."
//     -> {7.1, 643.12 + j120.10}
// Throws NecOutputError when an input-parameters table comes before any
// frequency, a frequency has no table before the next one, or a table's line
// lacks the 11 numbers.
std::vector<FeedImpedance> ParseFeedImpedances(std::string_view listing);

// The current in one segment, from a "CURRENTS AND LOCATION" table.
struct SegmentCurrent {
    int tag;
    int segment;                   // as listed: nec2c numbers the segments of all wires in one run
    std::complex<double> current;  // amperes
};

// One solution of an nec2c listing: one excitation at one frequency.
struct NecSolution {
    double frequency_mhz;                  // as printed: 5 significant digits
    int source_tag;                        // the (first) source's wire
    std::complex<double> voltage;          // the source's voltage, volts
    std::complex<double> current;          // the source's current, amperes
    std::complex<double> impedance;        // voltage / current, ohms
    std::vector<SegmentCurrent> currents;  // the rows of the current table, if printed
};

// Reads every solution of a listing, in order. A new excitation at the same
// frequency (an EX card after XQ, which reuses the solved matrix) has no
// frequency line of its own and takes the last one. A listing cut short ends
// the list at its last complete input table.
// Throws NecOutputError when an input table comes before any frequency or a
// row lacks its numbers.
std::vector<NecSolution> ParseNecSolutions(std::string_view listing);

}  // namespace vantor::design
