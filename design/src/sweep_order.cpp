/*
 * Orders the points of a sweep in passes whose step halves down to 1, skipping those already
 * taken.
 */
#include "vantor/design/sweep_order.h"

namespace vantor::design {

std::vector<std::size_t> CoarseToFine(std::size_t points) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(points, false);
    const auto take = [&](std::size_t i) {
        if (taken[i]) return;
        taken[i] = true;
        order.push_back(i);
    };
    for (std::size_t step = kFirstPassStep; step >= 1; step /= 2) {
        for (std::size_t i = 0; i < points; i += step) take(i);
        // The last point closes the first pass, so that it spans the range.
        if (step == kFirstPassStep && points > 0) take(points - 1);
    }
    return order;
}

// Must agree with CoarseToFine's first pass: with a step of 8, 20 points give 0, 8, 16 and the
// closing 19, so 19 / 8 + 1 = 3, plus 1.
std::size_t FirstPassSize(std::size_t points) {
    if (points == 0) return 0;
    const std::size_t on_step = (points - 1) / kFirstPassStep + 1;
    return (points - 1) % kFirstPassStep == 0 ? on_step : on_step + 1;
}

}  // namespace vantor::design
