// The far field of a solution, as nec2c lists it for a radiation pattern
// request (RP), and the power and gains that follow from it.
#pragma once

#include <complex>
#include <vector>

namespace vantor::design {

// The free-space wave impedance, ohms (mu0 c).
inline constexpr double kFreeSpaceImpedance = 376.730313668;

// A far field's power density is |E|^2 over this, for peak phasors: 2 eta0.
inline constexpr double kFieldSquaredPerWatt = 2 * kFreeSpaceImpedance;

// One direction of a pattern: theta from the zenith and phi from the x axis
// (the ground line under the antenna, towards the tall mast), degrees; the
// field's two components times the distance, volts (nec2c's "VOLTS/M" with
// no range given).
struct FarFieldSample {
    double theta_deg;
    double phi_deg;
    std::complex<double> e_theta;
    std::complex<double> e_phi;
};

// The solid angle each direction of the pattern stands for, steradians,
// parallel to it: its cell of the grid (the band of theta halfway to its
// neighbours, clipped to the grid's theta range, times its share of phi),
// as nec2c averages the gain. The samples must form a full grid of equally
// spaced theta from 0 to 90 degrees (the upper hemisphere) or to 180 (the
// whole sphere, for free space) and phi over a whole turn (0 to 360 with
// the end repeated, or without it); throws std::invalid_argument otherwise.
std::vector<double> CellWeights(const std::vector<FarFieldSample>& pattern);

// The power that leaves through the sky: the field's power density summed
// over the pattern's CellWeights. Throws as CellWeights.
double RadiatedWatts(const std::vector<FarFieldSample>& pattern);

// The power gain towards one direction for `input_watts` fed in, as a ratio
// to an isotropic antenna's (dBi = 10 log10 of it).
double PowerGain(const FarFieldSample& sample, double input_watts);

// Throws std::invalid_argument unless `a` and `b` list the same directions
// in the same order.
void CheckSameGrid(const std::vector<FarFieldSample>& a, const std::vector<FarFieldSample>& b);

// a + k b, direction by direction (the patterns share their grid; throws as
// CheckSameGrid).
std::vector<FarFieldSample> AddPatterns(const std::vector<FarFieldSample>& a,
                                        std::complex<double> k,
                                        const std::vector<FarFieldSample>& b);

// The whole turn of a pattern solved over half of it, for a model that is
// its own mirror image in the plane y = 0 (IsMirrorSymmetric): the field
// towards 360 - phi is the mirror image of the field towards phi,
//   E_theta(theta, 360 - phi) = E_theta(theta, phi)
//   E_phi(theta, 360 - phi)   = -E_phi(theta, phi)
// (the mirror keeps the theta unit vector and reverses the phi one).
// `half` is listed as nec2c lists a pattern, theta inside phi: phi from 0
// to 180 in equal steps, each with the same thetas. The result is listed
// the same way from 0 to 360, the end repeated: `half` first, unchanged,
// then phi = 180 + step, ..., 360 from 180 - step, ..., 0. These are the
// directions, order and shape of a pattern asked over the whole turn.
// For a step of 90: phi 0, 90, 180 give phi 0, 90, 180, 270 (from 90),
// 360 (from 0). Throws std::invalid_argument when `half` is not such a list.
std::vector<FarFieldSample> MirrorToWholeTurn(const std::vector<FarFieldSample>& half);

}  // namespace vantor::design
