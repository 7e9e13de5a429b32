// The eight result texts as a typical calculator would write them: the
// frequency read with strtod, the dimensions in doubles, each text written
// with one snprintf. Only for measuring speed: its digits are not Vantor's
// (no extended precision, the C library's rounding of the decimals).
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vantor::bench {

enum class PeerOutcome { kTexts, kNothing, kOverflow };

// The eight texts, NUL-terminated, in the order of the TSV columns.
struct PeerTexts {
    char titre[80];
    char b[48];
    char a[48];
    char h[64];
    char h2[80];
    char t[48];
    char l1[64];
    char l2[64];
};

// strtod, the formulas in doubles, then eight snprintf calls.
inline PeerOutcome PeerCalculate(const char* text, PeerTexts& out) {
    const double f = std::strtod(text, nullptr);
    if (f == 0) return PeerOutcome::kNothing;
    const double a = 3.0 / f;
    const double b = 50.0 / f;
    const double c = std::sqrt(a * a - (a / 2) * (a / 2));
    const double t = 2 * c + 2 * b;
    const double h30 = t * 0.5 + 1.85;
    const double h20 = 0.342 * t + 1.85;
    const double h40 = 0.643 * t + 1.85;
    if (!std::isfinite(f) || !std::isfinite(a) || !std::isfinite(t) || !std::isfinite(h40))
        return PeerOutcome::kOverflow;
    std::snprintf(out.titre, sizeof out.titre, "Vantor pour %.3f Mhz a %.3f Mhz.", f, 5 * f);
    std::snprintf(out.b, sizeof out.b, "B = %.2f m", b);
    std::snprintf(out.a, sizeof out.a, "A = %.2f m", a);
    std::snprintf(out.h, sizeof out.h, "H = %.2f m pour 30 Degres", h30);
    std::snprintf(out.h2, sizeof out.h2, " (de %.2f m, a %.2f m)", h20, h40);
    std::snprintf(out.t, sizeof out.t, "T = %.2f m ", t);
    std::snprintf(out.l1, sizeof out.l1, "Fil conducteur : 2 x %.3f m,", a + b);
    std::snprintf(out.l2, sizeof out.l2, "ou %.3f m au total.", 2 * (a + b));
    return PeerOutcome::kTexts;
}

}  // namespace vantor::bench
