/*
 * Searches a grid of loads and balun ratios for the pairs that match best over a sweep.
 * SearchBestPairs scores each pair with FiguresOfPair and sorts the lot with Better;
 * BestPairForEachBalun then picks from that order.
 */
#include "vantor/design/best_load.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "vantor/design/swr_curve.h"

namespace vantor::design {

PairFigures FiguresOfPair(const std::vector<TwoPortPoint>& sweep, const LoadAndBalun& pair) {
    const SwrCurve curve = MakeSwrCurve(sweep, pair);
    return {pair, curve.summary.largest, curve.summary.share_under_2,
            SummariseShares(curve.points).largest};
}

namespace {

// A lower worst VSWR wins, then a larger share under 2. The smaller load and then the smaller
// ratio settle what is left, so that equal figures still sort the same way each time, which
// std::sort alone does not promise.
bool Better(const PairFigures& a, const PairFigures& b) {
    if (a.largest_vswr != b.largest_vswr) return a.largest_vswr < b.largest_vswr;
    if (a.share_under_2 != b.share_under_2) return a.share_under_2 > b.share_under_2;
    if (a.pair.load_ohms != b.pair.load_ohms) return a.pair.load_ohms < b.pair.load_ohms;
    return a.pair.balun_ratio < b.pair.balun_ratio;
}

}  // namespace

std::vector<PairFigures> BestPairForEachBalun(const std::vector<TwoPortPoint>& sweep) {
    std::vector<PairFigures> best;
    // SIZE_MAX keeps the whole list. It is sorted best first, so the first pair met with a ratio
    // is the best for it, and the result stays in that order.
    for (const PairFigures& figures : SearchBestPairs(sweep, SIZE_MAX)) {
        bool seen = false;
        for (const PairFigures& kept : best)
            seen = seen || kept.pair.balun_ratio == figures.pair.balun_ratio;
        if (!seen) best.push_back(figures);
    }
    return best;
}

std::vector<PairFigures> SearchBestPairs(const std::vector<TwoPortPoint>& sweep,
                                         std::size_t count) {
    std::vector<PairFigures> all;
    // Rounded, not truncated: a quotient just below a whole number would otherwise lose the
    // highest load.
    const int steps =
        static_cast<int>(std::lround((kSearchHighestLoad - kSearchLowestLoad) / kSearchLoadStep));
    for (int i = 0; i <= steps; ++i) {
        // Whole ohms: the load is the step count times the step, exactly.
        const double load = kSearchLowestLoad + kSearchLoadStep * i;
        for (double ratio : kCommonBalunRatios) all.push_back(FiguresOfPair(sweep, {load, ratio}));
    }
    std::sort(all.begin(), all.end(), Better);
    if (all.size() > count) all.resize(count);
    return all;
}

}  // namespace vantor::design
