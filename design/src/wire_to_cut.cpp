#include "vantor/design/wire_to_cut.h"

namespace vantor::design {

WireToCut WireForWholeAntenna(const AntennaDimensions& d) {
    // Doubling is exact; each sum is rounded once, in double.
    const double conductor = 2 * d.B;
    const double spacer = d.A;
    return WireToCut{
        .conductor = conductor,
        .spacer = spacer,
        .total = 2 * conductor + 2 * spacer,
        .calculator_total = 2 * (d.A + d.B),
        .spare = 2 * spacer,
    };
}

}  // namespace vantor::design
