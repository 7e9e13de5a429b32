// The order in which the sweep is solved: coarse to fine, so that a whole
// curve across the range exists early and sharpens as the rest arrives.
#pragma once

#include <cstddef>
#include <vector>

namespace vantor::design {

// The first pass takes every kFirstPassStep-th point; each later pass halves
// the step (4, 2, then 1).
inline constexpr std::size_t kFirstPassStep = 8;

// The indices 0 .. points-1, each once: every 8th from the first, and the
// last; then the points not yet taken at every 4th, every 2nd, and the
// rest, each pass from low to high.
//   5 points:  0 4 | (none) | 2 | 1 3
//  10 points:  0 8 9 | 4 | 2 6 | 1 3 5 7
//  81 points:  0 8 16 .. 80 (11 points) | 4 12 .. 76 (10) | 2 6 .. 78 (20) | 1 3 .. 79 (40)
std::vector<std::size_t> CoarseToFine(std::size_t points);

// How many of CoarseToFine(points) the first pass holds: 11 of 81.
std::size_t FirstPassSize(std::size_t points);

}  // namespace vantor::design
