// The feet and inches that --units imperial adds to the output.
#pragma once

#include <string>

#include "vantor/dimensions.h"

namespace vantor::cli {

// The lines that --units imperial adds under a results block, from the
// computed dimensions (never from their rounded texts): A, B, T, H for 30
// degrees with 20 and 40, and the wire, each indented by four spaces.
std::string FormatImperialBlock(const AntennaDimensions& dimensions);

// The same values as the members of a JSON object, without the braces:
//   "A":"1 ft 4 5/8 in","B":...,"T":...,"H20":...,"H30":...,"H40":...,
//   "wire_piece":...,"wire_total":...
std::string ImperialJsonMembers(const AntennaDimensions& dimensions);

}  // namespace vantor::cli
