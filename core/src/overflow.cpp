#include "vantor/overflow.h"

#include <cmath>

namespace vantor {

template <ExtendedType E>
double RoundToDouble(E value) {
    const double rounded = CallInEnvironment<E>([](E x) { return x.ToDouble(); }, value);
    if (std::isinf(rounded)) throw EOverflow();
    return rounded;
}

#if VANTOR_HAVE_SOFT
template double RoundToDouble(SoftExtended);
#endif
#if VANTOR_HAVE_X87
template double RoundToDouble(X87Extended);
#endif

std::string MessageWithFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

}  // namespace vantor
