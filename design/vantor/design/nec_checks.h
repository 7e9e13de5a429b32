// NEC-2's own modelling rules, checked on a model before it is solved.
#pragma once

#include <vector>

#include "vantor/design/nec_model.h"

namespace vantor::design {

// Limits from the wire-modelling guidelines of the NEC-2 user's guide.
inline constexpr double kLongestSegmentInWavelengths = 0.1;     // at the highest frequency
inline constexpr double kShortestSegmentInWavelengths = 0.001;  // at the lowest frequency
inline constexpr double kShortestSegmentInRadii = 8.0;          // thin-wire kernel, error < 1 %

// One broken rule with its figures; each front end words it in its language.
struct NecRuleBreach {
    enum class Rule {
        kSweepNotAboveZero,   // a frequency of the sweep is not above zero
        kNoSegment,           // wire_tag has no segment
        kRadiusNotAboveZero,  // wire_tag's radius is not above zero
        kSegmentTooLong,      // value m > limit m (0.1 wavelength) at at_mhz
        kSegmentTooShort,     // value m < limit m (0.001 wavelength) at at_mhz
        kSegmentUnderRadii,   // value m < limit m (8 wire radii)
        kUnderGround,         // wire_tag does not clear the ground
        kFeedOnNoWire,        // no wire has tag wire_tag
        kFeedOnNoSegment,     // wire wire_tag has no segment `value`
        kLoadOnNoWire,
        kLoadOnNoSegment,
    };
    Rule rule;
    int wire_tag = 0;
    double value = 0;  // metres, or a segment's number
    double limit = 0;  // metres
    double at_mhz = 0;

    friend bool operator==(const NecRuleBreach&, const NecRuleBreach&) = default;
};

// Every broken rule, empty when the model is sound:
//  - every wire has at least one segment and a positive radius;
//  - every segment is at most 0.1 wavelength at the highest frequency and at
//    least 0.001 wavelength at the lowest (shorter ones lose precision);
//  - every segment is at least 8 radii long (the thin-wire kernel's bound);
//  - over ground, every wire lies above it, clear by its radius;
//  - the feed and the load name an existing segment;
//  - the sweep has at least one frequency, all of them above zero.
// Example: a 1 mm wire cut into 5 mm segments ->
//   {kSegmentUnderRadii, wire 1, value 0.005, limit 0.008}.
std::vector<NecRuleBreach> CheckNecModel(const NecModel& model);

}  // namespace vantor::design
