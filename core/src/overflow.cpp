#include "vantor/overflow.h"

#include <cmath>

namespace vantor {

double RoundToDouble(Extended value) {
    X87Environment environment;
    PinInsideEnvironment(value);
    double rounded = static_cast<double>(value);
    PinInsideEnvironment(rounded);
    if (std::isinf(rounded)) throw EOverflow();
    return rounded;
}

std::string MessageWithFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

}  // namespace vantor
