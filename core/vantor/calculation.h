// One calculation request and everything it gives: the outcome, the
// dimensions and the texts. The command line, the design check and the
// design window start from it instead of reading, computing and composing
// on their own.
#pragma once

#include <string_view>

#include "vantor/dimensions.h"
#include "vantor/result_texts.h"

namespace vantor {

struct Calculation {
    // kTexts: a result; kNothing: the text reads as zero or cannot be read;
    // kOverflow: the frequency or a dimension exceeds the double range.
    enum class Kind { kTexts, kNothing, kOverflow };
    Kind kind = Kind::kNothing;
    AntennaDimensions dimensions{};  // kTexts only: the computed doubles
    ResultTexts texts;               // kTexts only: the eight texts

    bool HasResult() const { return kind == Kind::kTexts; }
};

// Runs the calculation request on one text as the window does (ReadFrequency,
// ComputeDimensions, ComposeResultTexts), catching the overflow failure as
// kOverflow. Never throws for any text.
//   "7.100" -> kTexts, dimensions.A = 0.42253521126760568, texts.TextA "A = 0.42 m"
//   "7,1"   -> kNothing        "1e400" -> kOverflow
Calculation Calculate(std::string_view text);

}  // namespace vantor
