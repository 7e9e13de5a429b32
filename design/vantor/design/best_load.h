// The load resistor and balun that keep the VSWR lowest over the range.
#pragma once

#include <vector>

#include "vantor/design/load_choices.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// The search: loads from 200 to 1200 ohms in steps of 10, and the common
// balun ratios.
inline constexpr double kSearchLowestLoad = 200.0;
inline constexpr double kSearchHighestLoad = 1200.0;
inline constexpr double kSearchLoadStep = 10.0;
inline constexpr double kCommonBalunRatios[] = {4, 6, 9, 12, 16, 18};

// What a pair gives over the sweep.
struct PairFigures {
    LoadAndBalun pair;
    double largest_vswr;
    double share_under_2;           // of the range, 0 to 1
    double largest_resistor_share;  // 0 to 1
};

// The figures of one pair over the two-port sweep (two or more points).
PairFigures FiguresOfPair(const std::vector<TwoPortPoint>& sweep, const LoadAndBalun& pair);

// Every pair of the search, best first: the least largest VSWR, then the
// largest share under 2:1, then the lesser load. `count` of them at most.
std::vector<PairFigures> SearchBestPairs(const std::vector<TwoPortPoint>& sweep, std::size_t count);

// The best load for each common balun ratio, ranked as above: the first is
// the best pair of the whole search. (Neighbouring loads on one balun differ
// little, so this shows the few pairs worth comparing.)
std::vector<PairFigures> BestPairForEachBalun(const std::vector<TwoPortPoint>& sweep);

}  // namespace vantor::design
