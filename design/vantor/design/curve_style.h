// How the VSWR chart draws its curves, the same in the gnuplot picture and in
// the design window: a front end only maps these onto its toolkit.
#pragma once

#include <cstdint>
#include <string>

namespace vantor::design {

// A colour as 0xRRGGBB.
struct Rgb {
    std::uint32_t value;

    constexpr int Red() const { return int(value >> 16 & 0xFF); }
    constexpr int Green() const { return int(value >> 8 & 0xFF); }
    constexpr int Blue() const { return int(value & 0xFF); }
};

// "#rrggbb", lowercase, as gnuplot and SVG read it.
//   0x1f4e9c -> "#1f4e9c"
std::string HexColour(Rgb colour);

struct CurveStyle {
    Rgb colour;
    double width;  // in the toolkit's line units (gnuplot's linewidth, Qt's pen pixels)
    bool dashed;
};

inline constexpr CurveStyle kVswrCurveStyle{{0x1f4e9c}, 2.0, false};
inline constexpr CurveStyle kShareCurveStyle{{0xb05a00}, 2.0, false};
inline constexpr CurveStyle kTwoToOneStyle{{0x2a9d3a}, 1.5, true};
inline constexpr CurveStyle kThreeToOneStyle{{0xd0402a}, 1.5, true};
// Beside the resistor's share: the shares radiated and lost in the ground
// and the wire.
inline constexpr CurveStyle kRadiatedCurveStyle{{0x6a3d9a}, 2.0, false};
inline constexpr CurveStyle kGroundCurveStyle{{0x707070}, 2.0, true};

// The amateur bands' shading behind the curves: light enough that the curves
// and the grid stay readable over it, on screen and in print.
inline constexpr Rgb kBandShade{0xe3ebf5};

}  // namespace vantor::design
