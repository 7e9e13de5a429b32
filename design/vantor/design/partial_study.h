// A design study while it is being solved: the sweep's points solved so
// far, with the ones still missing interpolated between their solved
// neighbours, so that every delivery draws a whole curve across the range.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "vantor/design/study.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

struct PartialStudy {
    // sweep: every sweep frequency, the unsolved ones interpolated;
    // band_points: the band points solved so far.
    DesignStudy study;
    std::vector<bool> solved;  // per sweep point: solved, not interpolated
    bool complete = false;     // everything asked is solved: the final study

    bool Interpolated(std::size_t sweep_index) const { return !solved[sweep_index]; }
};

// Delivered on the solving thread, as SolverControl::progress is.
using PartialStudyCallback = std::function<void(const PartialStudy&)>;

// Fills each unsolved point of `sweep` (solved[i] false) from the nearest
// solved points below and above it: the four impedances linearly in the
// frequency, which stays the point's own. The first and the last point must
// be solved. A preview only: near a resonance the impedances bend between
// the points, which the solved points then show.
//   {7.1: z, 7.2: unsolved, 7.3: z'} -> 7.2 gets (z + z') / 2
void InterpolateUnsolved(std::vector<TwoPortPoint>& sweep, const std::vector<bool>& solved);

// The band parts of ITU `region` inside the study's range that hold a point
// of it: early on, a narrow band between two sweep points has none yet.
std::vector<AmateurBand> BandsWithPoints(const DesignStudy& study, int region);

// Whether every point a band part's figures come from is solved: the
// sweep's points inside it (edges included) and its own edges and centre
// (BandFrequencies). Until then its figures are provisional: a point still
// interpolated or missing may raise its largest VSWR or share.
//   sweep {7.0, 7.1, 7.2} with 7.1 unsolved, band 7.0 to 7.2 -> false
//   everything solved, band points holding the band's centre -> true
bool BandSolved(const PartialStudy& partial, const AmateurBand& band);

// The figures of `pair` drawn from the study so far, over the bands of
// `region` that hold a point (BandsWithPoints).
StudyFigures FiguresSoFar(const PartialStudy& partial, const LoadAndBalun& pair, int region);

}  // namespace vantor::design
