// The design check as the window shows it: what is solved once per
// frequency, and the figures for a load and balun drawn from it by the
// design library, so that changing the pair or the region needs no new run.
#pragma once

#include <vector>

#include "vantor/calculation.h"
#include "vantor/design/bands.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/swr_curve.h"
#include "vantor/design/two_port.h"

namespace vantor::design_ui {

// The ITU regions the per-band table offers.
inline constexpr int kRegions[] = {1, 2, 3};

// The frequencies one run solves: the model's sweep from F to 5F, then the
// edges and centres of every band of every region inside that range, each
// once, so that any region's table comes from the same run.
std::vector<double> FrequenciesToSolve(const design::NecModel& model, double lowest_mhz);

// One finished run.
struct SolvedCheck {
    AntennaDimensions dimensions;
    std::vector<design::TwoPortPoint> sweep;  // the model's sweep, rising
    std::vector<design::TwoPortPoint> all;    // the sweep, then the bands' frequencies
};

// Splits what the solver returned for FrequenciesToSolve into the sweep and
// the whole.
SolvedCheck MakeSolvedCheck(const AntennaDimensions& dimensions, std::size_t sweep_points,
                            std::vector<design::TwoPortPoint> solved);

// What the window shows for one pair and one region.
struct PairFiguresView {
    design::LoadAndBalun pair;
    design::SwrCurve curve;                  // over the sweep, with the resistor's share
    design::ShareSummary shares;             // largest and smallest share, and where
    std::vector<design::BandFigures> bands;  // per band of the region inside F..5F
};

PairFiguresView ViewPair(const SolvedCheck& check, const design::LoadAndBalun& pair, int region);

}  // namespace vantor::design_ui
