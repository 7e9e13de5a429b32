// The oracle of the two-port solution: nec2c run on the deck as it stands,
// the load in it and the source on the feed, one solution per frequency.
// The library solves only the two-port; the tests compare it with this.
#pragma once

#include <string>
#include <vector>

#include "impedance_curve.h"
#include "vantor/design/nec_model.h"

namespace vantor::design {

// nec2c's listing for a deck, run in a directory of its own. Throws
// NecRunError when nec2c is missing or fails.
std::string Nec2cListing(const std::string& deck);

// The impedance at the feed at each frequency (MHz, in the order given), by
// one nec2c process. Throws NecRunError (solver.h) when nec2c is missing or
// fails, or lists another count of solutions.
std::vector<testing_support::FeedImpedance> SolveDirect(const NecModel& model,
                                                        const std::vector<double>& frequencies);

// The same over the model's sweep.
std::vector<testing_support::FeedImpedance> SolveDirect(const NecModel& model);

}  // namespace vantor::design
