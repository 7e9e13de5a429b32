// The design check from a typed frequency to the figures, the same for every
// front end (vantor-cli --swr and --best-load, the design window, the sheet),
// which reach these steps through one conductor (check_run.h):
//  1. PrepareCheck: the text read as the calculator reads its field, the
//     antenna's dimensions, its NEC-2 model, and NEC-2's modelling rules;
//  2. SolveDesignStudy (study.h), on a worker thread, with progress and a
//     cancel flag (SolverControl, solver.h): the two-port over the sweep and
//     the amateur bands, nec2c run once;
//  3. FiguresForPair (study.h) and BestPair: the figures of any load, balun
//     and region, drawn from the study without solving again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/antenna_facts.h"
#include "vantor/design/best_load.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/design/nec_checks.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/study.h"
#include "vantor/design/tilt_choices.h"
#include "vantor/dimensions.h"

namespace vantor::design {

// The transmitter's power that the resistor's rating is given for, unless
// told otherwise, in watts.
inline constexpr double kDefaultTransmitterWatts = 100.0;

struct CheckOptions {
    double wire_radius = kDefaultWireRadius;  // metres, above zero
    // The load written in the deck (--nec); the two-port takes it out.
    double load_ohms = kDefaultLoadOhms;
    std::string ground_key{kDefaultGroundKey};  // a key of kGroundChoices
    int tilt_degrees = vantor::kTiltDegrees;    // one of kTiltChoices
};

// The lowest frequencies F the check models, in MHz. Every F between them
// has at least one whole amateur band in its sweep F to 5F, in every region:
// the 160 m band (up to 2.0 MHz) at the lower end, the 2 m band (from 144
// MHz) at the upper. Below, the tall mast for 30 degrees passes 130 m (a
// 105 km antenna at 0.001 MHz); above, the sweep loses the last band. The
// reasoning is in docs/design-check.md.
inline constexpr double kLowestCheckedMhz = 0.4;
inline constexpr double kHighestCheckedMhz = 144.0;

// A model ready to solve, or why there is none.
struct PreparedCheck {
    enum class Refusal {
        kNone,
        kOverflow,     // the calculation overflows ("1e400")
        kNoFrequency,  // the text gives no frequency above zero ("", "0", "7,1", "-7")
        kOutOfRange,   // dimensions.F is outside kLowestCheckedMhz..kHighestCheckedMhz
        kBrokenRules,  // the model breaks NEC-2's rules: see broken_rules
    };
    Refusal refusal = Refusal::kNone;
    AntennaDimensions dimensions{};  // set from kOutOfRange on
    NecModel model{};
    std::vector<NecRuleBreach> broken_rules;  // every broken rule (CheckNecModel)

    bool Ready() const { return refusal == Refusal::kNone; }
};

// Step 1. Never throws for any text; throws std::invalid_argument for a
// wire radius that is not above zero, a ground key that kGroundChoices lacks
// or a tilt that kTiltChoices lacks. The deck's comments name the ground
// (GroundDescription, grounds.h); the tilt is in them already.
//   "7.1" -> ready, dimensions.F 7.1, model swept from 7.1 to 35.5 MHz
//   "7,1" -> kNoFrequency     "1e400" -> kOverflow     "0.001" -> kOutOfRange (0.4 to 144 MHz)
PreparedCheck PrepareCheck(std::string_view frequency_text, const CheckOptions& options = {});

// The model in one line, as the Touchstone file's comment names it; the
// drawing's own tilt of 30 degrees goes unsaid, so that the default reads as
// it always has, and any other is named at the end. Throws
// std::invalid_argument for a key or a tilt that the choices lack.
//   (7.1, {650, 12}) -> "Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms),
//    NEC-2 model (nec2c) over average ground (relative permittivity 13, 0.005 S/m)"
//   (7.1, {650, 12}, "free-space", 20) -> "..., NEC-2 model (nec2c) over free space,
//    tilted 20 degrees"
std::string CheckDescription(double lowest_mhz, const LoadAndBalun& pair,
                             std::string_view ground_key = kDefaultGroundKey,
                             int tilt_degrees = vantor::kTiltDegrees);

// The Touchstone file of a checked pair, its comment naming the model, the
// ground and the tilt (CheckDescription), the same from every front end:
//   "! Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms),
//    NEC-2 model (nec2c) over average ground (...)" then FormatTouchstone's lines.
std::string TouchstoneOfCheck(const SwrCurve& curve, double lowest_mhz, const LoadAndBalun& pair,
                              std::string_view ground_key = kDefaultGroundKey,
                              int tilt_degrees = vantor::kTiltDegrees);

// The title over a VSWR curve:
//   "Vantor antenna for 7.100 MHz: load 650 ohms, balun 12:1 (600 ohms)"
//   (French) "Vantor pour 7.100 MHz, charge 650 ohms, balun 12:1 (600 ohms)"
std::string CurveTitle(double lowest_mhz, const LoadAndBalun& pair, Language language);

// The best load and balun over the study's sweep (the first of
// BestPairForEachBalun); nothing for a study without a sweep.
std::optional<PairFigures> BestPair(const DesignStudy& study);

}  // namespace vantor::design
