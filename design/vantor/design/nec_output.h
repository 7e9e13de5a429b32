// Reading the results that matter here out of nec2c's printed listing.
#pragma once

#include <complex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "vantor/design/far_field.h"

namespace vantor::design {

// A listing that does not read as expected.
class NecOutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The current in one segment, from a "CURRENTS AND LOCATION" table.
struct SegmentCurrent {
    int tag;
    int segment;                   // as listed: nec2c numbers the segments of all wires in one run
    std::complex<double> current;  // amperes
};

// One solution of an nec2c listing: one excitation at one frequency.
struct NecSolution {
    double frequency_mhz;                   // as printed: 5 significant digits
    int source_tag;                         // the (first) source's wire
    std::complex<double> voltage;           // the source's voltage, volts
    std::complex<double> current;           // the source's current, amperes
    std::complex<double> impedance;         // voltage / current, ohms
    std::vector<SegmentCurrent> currents;   // the rows of the current table, if printed
    std::vector<FarFieldSample> far_field;  // the pattern's rows, if asked (RP)
};

// Reads every solution of a listing, in order. A new excitation at the same
// frequency (an EX card after XQ, which reuses the solved matrix) has no
// frequency line of its own and takes the last one. A listing cut short ends
// the list at its last complete input table.
// Throws NecOutputError when an input table comes before any frequency or a
// row lacks its numbers.
std::vector<NecSolution> ParseNecSolutions(std::string_view listing);

}  // namespace vantor::design
