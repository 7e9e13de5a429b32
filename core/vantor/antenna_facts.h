// The facts of the antenna as the drawing gives them, shared by every part
// of the program that needs them (the design check, the command line, the
// windows). The calculation of the dimensions holds its own constants in
// extended precision; its tests check that they agree with these.
#pragma once

#include <array>

#include "vantor/antenna_dimensions.h"

namespace vantor {

// The usable range runs from the lowest frequency F to this times F.
inline constexpr int kRangeFactor = 5;

// Height of the apex on the short mast above the ground, metres ("1,85m").
inline constexpr double kShortMastApexHeight = 1.85;

// The tilt of the antenna's axis from the horizontal that H is given for,
// degrees (H20 and H40 are the alternatives).
inline constexpr int kTiltDegrees = 30;

// The drawing's tilts and, for each, the factor of the overall length T that
// raises the tall mast's apex above the short one's: H = factor x T + 1.85,
// and the field of AntennaDimensions that holds that H. The factors are the
// sines of the tilts as the drawing rounds them.
using MastHeightField = double AntennaDimensions::*;

struct TiltChoice {
    int degrees;
    double sine;
    MastHeightField mast_height;
};

inline constexpr std::array<TiltChoice, 3> kTiltChoices{{
    {20, 0.342, &AntennaDimensions::H20},
    {30, 0.5, &AntennaDimensions::H30},
    {40, 0.643, &AntennaDimensions::H40},
}};

// The choice of kTiltChoices for a tilt in degrees; null for any other.
//   30 -> {30, 0.5, H30}     25 -> null
constexpr const TiltChoice* FindTiltChoice(int degrees) {
    for (const TiltChoice& tilt : kTiltChoices)
        if (tilt.degrees == degrees) return &tilt;
    return nullptr;
}

// Impedance of the feed cable, ohms.
inline constexpr int kCableOhms = 50;

// One row of the drawing's table of loads: the load resistor, the antenna's
// impedance at the feed it gives, and the balun ratio that brings that
// impedance to the cable's 50 ohms (impedance = 50 x ratio).
struct LoadChoice {
    int load_ohms;
    int antenna_ohms;
    int balun_ratio;  // n : 1
};

inline constexpr std::array<LoadChoice, 3> kLoadChoices{{
    {650, 600, 12},
    {500, 450, 9},
    {390, 300, 6},
}};

// The load the antenna is built with unless told otherwise.
inline constexpr int kDefaultLoadOhms = 650;

}  // namespace vantor
