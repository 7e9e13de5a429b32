#include "vantor/calculation.h"

#include <optional>

#include "vantor/overflow.h"

namespace vantor {

Calculation Calculate(std::string_view text) {
    Calculation calculation;
    try {
        const std::optional<double> frequency = ReadFrequency(text);
        if (!frequency) return calculation;
        // Every dimension is complete before the first text is formed.
        calculation.dimensions = ComputeDimensions(*frequency);
        calculation.texts = ComposeResultTexts(calculation.dimensions);
        calculation.kind = Calculation::Kind::kTexts;
    } catch (const EOverflow&) {
        calculation = Calculation{};
        calculation.kind = Calculation::Kind::kOverflow;
    }
    return calculation;
}

}  // namespace vantor
