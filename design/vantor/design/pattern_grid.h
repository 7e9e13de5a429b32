// The directions of the pattern that nec2c is asked for: the one rule that
// the RP card (nec_deck.h) and the solver's check of the listing share.
#pragma once

#include <cstddef>

#include "vantor/design/nec_model.h"

namespace vantor::design {

// theta from 0 to theta_last and phi from 0 to phi_last, in steps of
// step_degrees, both ends included; nec2c lists theta inside phi.
struct PatternGrid {
    int step_degrees;
    int theta_last;  // 90: the sky over ground; 180: the whole sphere
    int phi_last;    // 180: half a turn, the other half mirrored; 360: the whole turn

    int Thetas() const { return theta_last / step_degrees + 1; }
    int Phis() const { return phi_last / step_degrees + 1; }
    std::size_t Size() const { return std::size_t(Thetas()) * std::size_t(Phis()); }
    bool HalfTurn() const { return phi_last == 180; }

    friend bool operator==(const PatternGrid&, const PatternGrid&) = default;
};

// Whether the field of the model is its own mirror image in the plane
// y = 0: every wire end lies in it, exactly, and the ground is flat (every
// ground a model states is) or absent. Then the far field at phi and at
// 360 - phi are mirror images, and half a turn of phi tells all of it.
bool IsMirrorSymmetric(const NecModel& model);

// The pattern that holds all the radiated power, with the fewest directions
// solved: theta over the sky (0 to 90) over ground, over the whole sphere
// (0 to 180) in free space, where as much may leave below the horizon as
// above; phi over half a turn (0 to 180) when the model is mirror-symmetric,
// else over the whole turn (0 to 360, the end repeated). `step_degrees`
// must divide 90; throws std::invalid_argument otherwise.
//   the antenna as built, over ground, 10 -> {10, 90, 180}: 10 x 19 directions
//   the same in free space, 5             -> {5, 180, 180}: 37 x 37
//   a wire off y = 0, over ground, 10     -> {10, 90, 360}: 10 x 37
PatternGrid PatternGridFor(const NecModel& model, int step_degrees);

// The same directions over the whole turn of phi.
PatternGrid WholeTurnOf(PatternGrid grid);

}  // namespace vantor::design
