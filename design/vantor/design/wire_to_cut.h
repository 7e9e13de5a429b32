// The wire the whole antenna takes. The NEC-2 model (and the antenna as
// built) has two conductors, each 2B long, joined at each end by a spacer of
// A. The calculator's "Fil conducteur" gives A + B twice: one conductor and
// the two spacers that one builder would cut with it, so the whole antenna
// takes twice the calculator's total, of which 2A is left for the joints.
#pragma once

#include "vantor/dimensions.h"

namespace vantor::design {

struct WireToCut {
    double conductor;         // one conductor, 2B
    double spacer;            // one end spacer, A
    double total;             // two conductors and two spacers, 4B + 2A
    double calculator_total;  // the calculator's "au total", 2 (A + B)
    double spare;             // what 2 x calculator_total leaves over total: 2A
};

// In metres, from the calculator's dimensions (7.1 MHz: conductor 14.085,
// spacer 0.423, total 29.014, calculator_total 14.930, spare 0.845).
WireToCut WireForWholeAntenna(const AntennaDimensions& dimensions);

}  // namespace vantor::design
