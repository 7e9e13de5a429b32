// The antenna's dimensions, as ComputeDimensions (dimensions.h) gives them.
#pragma once

namespace vantor {

// Lowest frequency in MHz and the antenna's dimensions in metres.
struct AntennaDimensions {
    double F;    // lowest frequency, as passed in
    double A;    // spacing of the two conductors; side of the end triangles
    double B;    // half the length of a conductor
    double C;    // height of an end triangle (not shown)
    double T;    // overall length, apex to apex
    double H20;  // height of the tall mast's apex for a 20 degree tilt
    double H30;  // ... for 30 degrees
    double H40;  // ... for 40 degrees
};

}  // namespace vantor
