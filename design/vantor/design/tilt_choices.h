// The tilts the design check models: the drawing's three (kTiltChoices in
// antenna_facts.h), read, listed and checked here and nowhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vantor/antenna_facts.h"

namespace vantor::design {

// True for the tilts of kTiltChoices: 20, 30 and 40.
bool IsTiltChoice(int tilt_degrees);

// The choice for a tilt of kTiltChoices; throws std::invalid_argument
// ("the tilt must be 20, 30 or 40 degrees") for any other.
const TiltChoice& RequireTiltChoice(int tilt_degrees);

// A tilt of kTiltChoices as typed after --tilt, a plain integer:
//   "40" -> 40     "40.0", "25", " 40", "" -> nothing
std::optional<int> ReadTiltChoice(std::string_view text);

// Every tilt, for a usage message: "20, 30, 40".
std::string TiltChoiceList();

// The tall mast's height H for a tilt of kTiltChoices (H20, H30 or H40);
// throws std::invalid_argument for any other tilt.
//   (d, 30) -> d.H30     (d, 25) -> throws
double MastHeightForTilt(const AntennaDimensions& dimensions, int tilt_degrees);

}  // namespace vantor::design
