/*
 * Checks how the grid of directions is chosen from a model's ground and symmetry: how far theta
 * and phi run, how many directions that makes, and how a half turn widens to a whole one.
 */
#include "vantor/design/pattern_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "vantor/dimensions.h"

namespace vantor::design {
namespace {

NecModel AntennaOver(std::optional<NecGround> ground) {
    return BuildAntennaModel(ComputeDimensions(7.1), {.ground = ground});
}

// The sky over any ground, the sphere in free space; half a turn while
// every wire end lies in y = 0, exactly.
TEST(PatternGridFor, TakesTheSkyOrTheSphereAndHalfATurnWhenMirrored) {
    // The two altered models move different ends, the last wire's end and the first wire's start,
    // so a check of just one wire or one end would miss a case.
    NecModel off_plane = AntennaOver(kAverageGround);
    off_plane.wires.back().end.y = 1e-9;  // a hair off the plane is off it
    NecModel free_off_plane = AntennaOver(std::nullopt);
    free_off_plane.wires.front().start.y = -0.5;
    // Both ends of each range count: step 10 over the sky gives 90 / 10 + 1 = 10 thetas and 180 /
    // 10 + 1 = 19 phis.
    const struct {
        const char* name;
        NecModel model;
        int step;
        PatternGrid grid;
        std::size_t size;
    } cases[] = {
        {"average ground", AntennaOver(kAverageGround), 10, {10, 90, 180}, 10 * 19},
        {"perfect ground", AntennaOver(kPerfectGround), 5, {5, 90, 180}, 19 * 37},
        {"free space", AntennaOver(std::nullopt), 10, {10, 180, 180}, 19 * 19},
        {"off the plane", off_plane, 10, {10, 90, 360}, 10 * 37},
        {"free, off the plane", free_off_plane, 5, {5, 180, 360}, 37 * 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternGrid grid = PatternGridFor(c.model, c.step);
        EXPECT_EQ(grid, c.grid);
        EXPECT_EQ(grid.Size(), c.size);
        EXPECT_EQ(grid.HalfTurn(), c.grid.phi_last == 180);
        EXPECT_EQ(WholeTurnOf(grid), (PatternGrid{c.grid.step_degrees, c.grid.theta_last, 360}));
    }
}

TEST(PatternGridFor, RefusesAStepThatDoesNotDivide90) {
    // 20 divides 180 but not 90, so it shows that the quarter turn decides.
    for (const int step : {0, -10, 7, 20, 180}) {
        SCOPED_TRACE(step);
        EXPECT_THROW(PatternGridFor(AntennaOver(kAverageGround), step), std::invalid_argument);
    }
}

}  // namespace
}  // namespace vantor::design
