/*
 * Weighs, sums and combines far-field patterns sampled over a grid of theta and phi. CellWeights
 * gives each sample the solid angle it stands for, and RadiatedWatts sums the squared field times
 * those weights; PowerGain needs just one sample and the input power. AddPatterns superposes two
 * patterns once CheckSameGrid has passed them, and MirrorToWholeTurn extends half a turn to the
 * whole turn that CellWeights insists on. Grids that do not fit throw std::invalid_argument.
 */
#include "vantor/design/far_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vantor::design {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// Angles as listed (two decimals) are equal within this.
constexpr double kAngleTolerance = 1e-6;

// Sorting comes first because std::unique drops only neighbours that are equal.
std::vector<double> DistinctSorted(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(),
                             [](double a, double b) { return std::abs(a - b) < kAngleTolerance; }),
                 values.end());
    return values;
}

// Every gap is held against the first one. Fewer than two values have no step, so they fail.
bool EquallySpaced(const std::vector<double>& values) {
    if (values.size() < 2) return false;
    const double step = values[1] - values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (std::abs(values[i] - values[i - 1] - step) > kAngleTolerance) return false;
    return step > 0;
}

// The solid angle that the theta row `theta` stands for, per radian of phi,
// in a grid that ends at `last` degrees.
double ThetaCell(double theta, double step, double last) {
    // The clamps cut the outer rows' cells in half: with a step of 10 and a last row at 90, theta
    // 0 covers 0 to 5 and theta 90 covers 85 to 90. The rows then add up to cos 0 - cos(last),
    // which is 1 for a hemisphere and 2 for a sphere.
    const double from = std::max(0.0, theta - step / 2);
    const double to = std::min(last, theta + step / 2);
    return std::cos(from * kDegree) - std::cos(to * kDegree);
}

}  // namespace

std::vector<double> CellWeights(const std::vector<FarFieldSample>& pattern) {
    std::vector<double> thetas, phis;
    for (const FarFieldSample& s : pattern) {
        thetas.push_back(s.theta_deg);
        phis.push_back(s.phi_deg);
    }
    thetas = DistinctSorted(thetas);
    phis = DistinctSorted(phis);
    // EquallySpaced goes first: it fails on empty lists, so front(), back() and the steps below
    // have values to read. The samples may come in any order, but their number must match the
    // grid, such as 10 thetas by 36 phis for 360 samples.
    if (!EquallySpaced(thetas) || !EquallySpaced(phis) ||
        thetas.size() * phis.size() != pattern.size() ||
        std::abs(thetas.front()) > kAngleTolerance ||
        (std::abs(thetas.back() - 90) > kAngleTolerance &&
         std::abs(thetas.back() - 180) > kAngleTolerance))
        throw std::invalid_argument("the pattern is not a full grid over a hemisphere or sphere");
    const double theta_step = thetas[1] - thetas[0];
    const double phi_step = phis[1] - phis[0];
    const double span = phis.back() - phis.front();
    // With the end of the turn repeated, the two ends share one cell.
    const bool end_repeated = std::abs(span - 360) < kAngleTolerance;
    // Phi from 0 to 350 by 10 has a span of 350 and closes the turn with one more step; phi from 0
    // to 360 has the end repeated.
    if (!end_repeated && std::abs(span + phi_step - 360) > kAngleTolerance)
        throw std::invalid_argument("the pattern does not cover a whole turn of phi");

    std::vector<double> weights;
    weights.reserve(pattern.size());
    for (const FarFieldSample& s : pattern) {
        const bool at_end = std::abs(s.phi_deg - phis.front()) < kAngleTolerance ||
                            std::abs(s.phi_deg - phis.back()) < kAngleTolerance;
        // Halving both ends keeps the turn at 360 degrees: 37 rows by 10 degrees count as 35 whole
        // cells and two halves, 36 in all.
        const double phi_cell = phi_step * kDegree * (end_repeated && at_end ? 0.5 : 1.0);
        weights.push_back(ThetaCell(s.theta_deg, theta_step, thetas.back()) * phi_cell);
    }
    return weights;
}

// The weights come in the order of the samples, so one index serves both lists.
double RadiatedWatts(const std::vector<FarFieldSample>& pattern) {
    const std::vector<double> weights = CellWeights(pattern);
    double sum = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        sum += (std::norm(pattern[i].e_theta) + std::norm(pattern[i].e_phi)) * weights[i];
    return sum / kFieldSquaredPerWatt;
}

// The gain is a plain ratio, not decibels: an intensity of input_watts / (4 pi) gives 1. The input
// power must be above zero.
double PowerGain(const FarFieldSample& s, double input_watts) {
    const double intensity = (std::norm(s.e_theta) + std::norm(s.e_phi)) / kFieldSquaredPerWatt;
    return 4 * std::numbers::pi * intensity / input_watts;
}

// Compares index by index, so the same directions in another order are refused too.
void CheckSameGrid(const std::vector<FarFieldSample>& a, const std::vector<FarFieldSample>& b) {
    if (a.size() != b.size()) throw std::invalid_argument("the patterns differ in their grids");
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].theta_deg - b[i].theta_deg) > kAngleTolerance ||
            std::abs(a[i].phi_deg - b[i].phi_deg) > kAngleTolerance)
            throw std::invalid_argument("the patterns differ in their grids");
}

// The fields are added as complex numbers, before any squaring, so that their phases can reinforce
// or cancel. The factor k scales and turns b only.
std::vector<FarFieldSample> AddPatterns(const std::vector<FarFieldSample>& a,
                                        std::complex<double> k,
                                        const std::vector<FarFieldSample>& b) {
    CheckSameGrid(a, b);
    std::vector<FarFieldSample> sum;
    sum.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        sum.push_back({a[i].theta_deg, a[i].phi_deg, a[i].e_theta + k * b[i].e_theta,
                       a[i].e_phi + k * b[i].e_phi});
    return sum;
}

std::vector<FarFieldSample> MirrorToWholeTurn(const std::vector<FarFieldSample>& half) {
    const auto same = [](double a, double b) { return std::abs(a - b) < kAngleTolerance; };
    // The half's shape: rows of thetas, one row per phi.
    std::size_t row = 0;
    while (row < half.size() && same(half[row].phi_deg, half.front().phi_deg)) ++row;
    // An empty pattern leaves row at 0, which must not become a divisor.
    const std::size_t phis = row == 0 ? 0 : half.size() / row;
    if (phis < 2 || phis * row != half.size())
        throw std::invalid_argument("the pattern is not a grid of phi rows");
    // At least two phi rows are certain here, so the divisor is not zero; 19 rows give a step of
    // 10 degrees.
    const double step = 180.0 / double(phis - 1);
    // i / row is the phi row and i % row the place within it: the phis must run from 0 to 180 in
    // order, and each row must repeat the first row's thetas.
    for (std::size_t i = 0; i < half.size(); ++i)
        if (!same(half[i].phi_deg, double(i / row) * step) ||
            !same(half[i].theta_deg, half[i % row].theta_deg))
            throw std::invalid_argument("the pattern does not cover half a turn of phi");
    // The half as listed, then its rows mirrored, from the last but one
    // (180 - step, towards 180 + step) back to the first (0, towards 360).
    std::vector<FarFieldSample> whole;
    // The row at 180 is its own mirror image and is not repeated: 19 rows become 37, with both 0
    // and 360 present.
    whole.reserve(half.size() * 2 - row);
    whole.assign(half.begin(), half.end());
    for (std::size_t p = phis - 1; p-- > 0;) {
        for (std::size_t t = 0; t < row; ++t) {
            const FarFieldSample& s = half[p * row + t];
            // Mirroring in the plane of phi 0 and 180 reverses the direction of growing phi, hence
            // the sign of e_phi; theta keeps its direction. This holds only for a source symmetric
            // about that plane.
            whole.push_back({s.theta_deg, 360.0 - s.phi_deg, s.e_theta, -s.e_phi});
        }
    }
    return whole;
}

}  // namespace vantor::design
