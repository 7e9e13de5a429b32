#include "vantor/scale_pow10.h"

#include "scale_steps.h"

namespace vantor {

template <ExtendedType E>
std::optional<E> ScalePow10(E x, int n) {
    return CallInEnvironment<E>(ScaleInEnvironment<E>, x, n);
}

#if VANTOR_HAVE_SOFT
template std::optional<SoftExtended> ScalePow10(SoftExtended, int);
#endif
#if VANTOR_HAVE_X87
template std::optional<X87Extended> ScalePow10(X87Extended, int);
#endif

}  // namespace vantor
