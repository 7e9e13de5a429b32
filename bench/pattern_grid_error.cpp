// How much the pattern grid moves the radiated share, over each ground: the
// share across a design's sweep, solved on grids of 10, 6, 5, 3 and 2 degrees,
// against a 1 degree grid. The figures docs/design-check.md gives
// for the sweep's 10 degree grid come from here.
//
//   pattern_grid_error [F [GROUND]]   F in MHz, 7.1 unless given; every
//                                     ground unless one is named
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "vantor/design/grounds.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/power_budget.h"
#include "vantor/design/solver.h"
#include "vantor/dimensions.h"

namespace {

using namespace vantor::design;

// The radiated share at each frequency, with the model's load, on a grid of
// `step` degrees.
std::vector<double> RadiatedShares(const NecModel& model, const std::vector<double>& frequencies,
                                   int step, double load_ohms) {
    std::vector<RadiatedPowerForm> forms(frequencies.size());
    SolverControl control;
    control.pattern_step = [step](double) { return step; };
    control.whole_patterns = [](double) { return false; };
    control.solved_radiation = [&forms](std::size_t index, const SolvedRadiation& radiation) {
        forms[index] = radiation.power;
    };
    const std::vector<TwoPortPoint> points = SolveTwoPort(model, frequencies, control);
    std::vector<double> shares;
    for (std::size_t i = 0; i < points.size(); ++i)
        shares.push_back(SharesOfPower(points[i], forms[i], load_ohms).radiated);
    return shares;
}

}  // namespace

int main(int argc, char** argv) {
    const double f = argc > 1 ? std::atof(argv[1]) : 7.1;
    // F to 5F in steps of F/2: both ends of the sweep and seven points
    // between, where the share changes most from one to the next.
    std::vector<double> frequencies;
    for (int i = 0; i <= 8; ++i) frequencies.push_back(f * (1 + i * 0.5));
    const int steps[] = {10, 6, 5, 3, 2, 1};
    std::printf("ground         step  largest change of the radiated share, points (at MHz)\n");
    for (const GroundChoice& ground : kGroundChoices) {
        if (argc > 2 && std::strcmp(argv[2], ground.key) != 0) continue;
        AntennaModelOptions options;
        options.ground = ground.ground;
        options.sweep_points = 2;
        const NecModel model = BuildAntennaModel(vantor::ComputeDimensions(f), options);
        std::vector<std::vector<double>> shares;
        for (int step : steps)
            shares.push_back(RadiatedShares(model, frequencies, step, options.load_ohms));
        for (std::size_t s = 0; s + 1 < std::size(steps); ++s) {
            double largest = 0, at = 0, share = 0;
            for (std::size_t i = 0; i < frequencies.size(); ++i) {
                const double change = std::fabs(shares[s][i] - shares.back()[i]) * 100;
                if (change > largest)
                    largest = change, at = frequencies[i], share = shares.back()[i] * 100;
            }
            std::printf("%-14s %4d  %.3f (at %.3f, where the 1 degree grid gives %.2f %%)\n",
                        ground.key, steps[s], largest, at, share);
        }
    }
    return 0;
}
