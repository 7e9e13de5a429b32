// NEC-2's own modelling rules, checked on a model before it is solved.
#pragma once

#include <string>
#include <vector>

#include "vantor/design/nec_model.h"

namespace vantor::design {

// Limits from the wire-modelling guidelines of the NEC-2 user's guide.
inline constexpr double kLongestSegmentInWavelengths = 0.1;     // at the highest frequency
inline constexpr double kShortestSegmentInWavelengths = 0.001;  // at the lowest frequency
inline constexpr double kShortestSegmentInRadii = 8.0;          // thin-wire kernel, error < 1 %

// Returns one plain-English line per broken rule, empty when the model is
// sound:
//  - every wire has at least one segment and a positive radius;
//  - every segment is at most 0.1 wavelength at the highest frequency and at
//    least 0.001 wavelength at the lowest (shorter ones lose precision);
//  - every segment is at least 8 radii long (the thin-wire kernel's bound);
//  - over ground, every wire lies above it, clear by its radius;
//  - the feed and the load name an existing segment;
//  - the sweep has at least one frequency, all of them above zero.
// Example: a 1 mm wire cut into 5 mm segments ->
//   "wire 1: segments of 0.005 m are shorter than 8 wire radii (0.008 m)".
std::vector<std::string> CheckNecModel(const NecModel& model);

}  // namespace vantor::design
