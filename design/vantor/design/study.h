// The whole design study of one antenna, as --swr and the design window run
// it: one two-port solution over the sweep and the amateur bands, then the
// figures for any load and balun without solving again.
#pragma once

#include <vector>

#include "vantor/design/bands.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/solver.h"
#include "vantor/design/swr_curve.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// What the solver gave: the two-port at each sweep frequency, and at the
// edges and centre of each band part inside the sweep (sorted, without the
// sweep's own frequencies).
struct DesignStudy {
    std::vector<TwoPortPoint> sweep;
    std::vector<AmateurBand> bands;
    std::vector<TwoPortPoint> band_points;
};

// The frequencies to solve: the sweep's, then the bands' extra ones.
std::vector<double> StudyFrequencies(const NecSweep& sweep, const std::vector<AmateurBand>& bands);

// Solves the model (which must have a load; its value does not matter) over
// its sweep and the bands of ITU `region` inside it. Runs, reports and
// stops as SolveTwoPort does (see solver.h): call it on a worker thread.
DesignStudy SolveDesignStudy(const NecModel& model, int region, const SolverControl& control = {});

// The figures of one load and balun.
struct StudyFigures {
    SwrCurve curve;                  // over the sweep, with the resistor's share
    ShareSummary shares;             // over the sweep
    std::vector<BandFigures> bands;  // over each band's sweep and extra points
};

StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair);

}  // namespace vantor::design
