// The design check that a sheet made without the window carries: the NEC-2
// study for the sheet's frequency, solved at once, and the figures of one
// load and balun, worded as the window's sheet words them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet_content.h"
#include "vantor/design/design_check.h"
#include "vantor/design/study.h"

namespace vantor::design_ui {

struct SheetCheck {
    std::optional<double> load_ohms;    // nothing: the drawing's load
    std::optional<double> balun_ratio;  // nothing: the drawing's balun for the load
    double transmitter_watts = design::kDefaultTransmitterWatts;
    std::string ground_key{design::kDefaultGroundKey};  // a key of kGroundChoices
    int tilt_degrees = kTiltDegrees;                    // one of kTiltChoices
    int region = design::kDefaultRegion;                // the ITU region of the band table
    bool use_cache = true;  // without a solver given: nec2c through the user's cache
};

// The check's lines and its table per band of the region.
struct SheetCheckResult {
    CheckedLoadLines lines;
    SheetTable bands;
    design::LoadAndBalun pair;  // the load and balun checked
};

// Solves with `solve` when it is set (a test's stand-in), else with nec2c
// (through the user's cache with `use_cache`), on the calling thread, over
// the sweep from F to 5F of the frequency in `text` and the bands of the
// region in it, with their patterns. Nothing, with `why` set, when the text
// gives no model, the pair is refused, or the solver fails.
//   "7.1", 850 ohms, 18:1 -> lines naming "850 ohms, balun 18:1 (900 ohms)"
//   "7.1", 850 ohms, no balun -> nothing: 850 is not one of the drawing's loads
std::optional<SheetCheckResult> CheckForSheet(std::string_view text, const SheetCheck& check,
                                              const design::TwoPortSolver& solve, std::string& why);

}  // namespace vantor::design_ui
