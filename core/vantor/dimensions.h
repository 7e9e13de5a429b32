// The antenna's dimensions from its lowest frequency.
#pragma once

#include "vantor/antenna_dimensions.h"
#include "vantor/extended.h"

namespace vantor {

// Computes the dimensions for the lowest frequency F (MHz; finite, non-zero,
// either sign).
//
// Each field is its formula evaluated in x87 extended precision, every
// operation rounded to nearest-even on its own, then rounded once to double;
// a formula reads the earlier fields as the stored doubles:
//   A = 3 / F, B = 50 / F, C = sqrt(A*A - (A/2)*(A/2)), T = C*2 + B*2,
//   H30 = T*0.5 + 1.85, H20 = 0.342*T + 1.85, H40 = 0.643*T + 1.85,
// where 0.342, 0.643 and 1.85 are the extended values nearest those decimals.
//
// Examples: F = 7.1 -> A = 0.42253521126760568, T = 14.816359496155865;
//           F = 0.5 -> A = 6, B = 100 exactly.
// Throws EOverflow when a field exceeds the double range (|F| below about
// 5.85e-307); tiny dimensions underflow silently.
template <ExtendedType E = Extended>
AntennaDimensions ComputeDimensions(double F);

}  // namespace vantor
