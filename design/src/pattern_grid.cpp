#include "vantor/design/pattern_grid.h"

#include <algorithm>
#include <stdexcept>

namespace vantor::design {

bool IsMirrorSymmetric(const NecModel& model) {
    // Exactly zero: a wire a hair off the plane breaks the symmetry as
    // surely as one a metre off, and nec2c would solve it as it stands.
    return std::all_of(model.wires.begin(), model.wires.end(),
                       [](const NecWire& w) { return w.start.y == 0.0 && w.end.y == 0.0; });
}

PatternGrid PatternGridFor(const NecModel& model, int step_degrees) {
    if (step_degrees <= 0 || 90 % step_degrees != 0)
        throw std::invalid_argument("a pattern's step must divide 90 degrees");
    return {step_degrees, model.ground ? 90 : 180, IsMirrorSymmetric(model) ? 180 : 360};
}

PatternGrid WholeTurnOf(PatternGrid grid) {
    grid.phi_last = 360;
    return grid;
}

}  // namespace vantor::design
