/*
 * Reads typed text with ReadFrequency, turning EOverflow into no value; other exceptions reach the
 * caller.
 */
#include "vantor/design/typed_number.h"

#include "vantor/overflow.h"
#include "vantor/result_texts.h"

namespace vantor::design {

std::optional<double> ReadTypedNumber(std::string_view text) {
    try {
        return ReadFrequency(text);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

}  // namespace vantor::design
