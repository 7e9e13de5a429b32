// Solving an NEC-2 model with nec2c.
#pragma once

#include <stdexcept>
#include <vector>

#include "vantor/nec_model.h"
#include "vantor/nec_output.h"

namespace vantor::cli {

// nec2c is missing, failed, or its listing does not match the sweep.
class NecRunError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the model's deck into a temporary directory of its own, runs
// nec2c on it there, and returns the input impedance at each frequency of
// the sweep, the frequencies being the sweep's exact values (nec2c prints
// only 5 digits). The directory is removed afterwards.
// Throws NecRunError when nec2c is not in PATH, exits with an error (its
// last words are in the message) or lists other frequencies than the sweep.
std::vector<FeedImpedance> SolveWithNec2c(const NecModel& model);

}  // namespace vantor::cli
