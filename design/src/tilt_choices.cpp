/*
 * Looks a tilt in whole degrees up in kTiltChoices and, through its row, reads the matching mast
 * height. A tilt with no row throws an error listing the choices.
 */
#include "vantor/design/tilt_choices.h"

#include <stdexcept>

namespace vantor::design {

bool IsTiltChoice(int tilt_degrees) { return FindTiltChoice(tilt_degrees) != nullptr; }

const TiltChoice& RequireTiltChoice(int tilt_degrees) {
    if (const TiltChoice* tilt = FindTiltChoice(tilt_degrees)) return *tilt;
    // "20, 30 or 40": the list with its last comma read as "or".
    std::string tilts = TiltChoiceList();
    if (const std::size_t last = tilts.rfind(", "); last != std::string::npos)
        tilts.replace(last, 2, " or ");
    throw std::invalid_argument("the tilt must be " + tilts + " degrees");
}

// Compares with the decimal text of each choice, so for a choice of 30, "030", "+30" and " 30" all
// give nothing.
std::optional<int> ReadTiltChoice(std::string_view text) {
    for (const TiltChoice& tilt : kTiltChoices)
        if (text == std::to_string(tilt.degrees)) return tilt.degrees;
    return std::nullopt;
}

std::string TiltChoiceList() {
    std::string tilts;
    for (const TiltChoice& tilt : kTiltChoices)
        tilts += (tilts.empty() ? "" : ", ") + std::to_string(tilt.degrees);
    return tilts;
}

double MastHeightForTilt(const AntennaDimensions& dimensions, int tilt_degrees) {
    // The row holds a pointer to a member of AntennaDimensions; an unknown tilt throws before it
    // is applied.
    return dimensions.*RequireTiltChoice(tilt_degrees).mast_height;
}

}  // namespace vantor::design
