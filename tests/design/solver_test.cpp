#include "nec_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "program_environment.h"

namespace vantor::cli {
namespace {

using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;

// Half a wavelength is 1 m at this frequency.
constexpr double kHalfWaveMhz = kSpeedOfLight / 2.0;

// A centre-fed dipole 1 m long in free space, of a very thin wire (10 um:
// 2 ln(length / radius) is about 23), so that it comes close to the
// textbook's infinitely thin dipole; swept up to exactly a half wavelength.
NecModel ThinDipole() {
    NecModel model;
    model.comments = {"thin half-wave dipole in free space"};
    model.wires = {{1, 51, {0, 0, -0.5}, {0, 0, 0.5}, 1e-5}};
    model.feed = {1, 26};
    model.sweep = {kHalfWaveMhz - 10.0, 0.5, 21};
    return model;
}

// The pipeline (deck, nec2c, listing) against the textbook: a half-wave
// dipole shows 73 + j42.5 ohms, and resonates a few percent shorter, near
// 0.48 wavelength, with about 70 ohms.
TEST(SolveWithNec2c, ReproducesTheHalfWaveDipole) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const std::vector<FeedImpedance> sweep = SolveWithNec2c(ThinDipole());
    ASSERT_EQ(sweep.size(), 21u);

    const FeedImpedance& half_wave = sweep.back();
    EXPECT_DOUBLE_EQ(half_wave.frequency_mhz, kHalfWaveMhz);
    EXPECT_NEAR(half_wave.impedance.real(), 73.1, 6.0);
    EXPECT_NEAR(half_wave.impedance.imag(), 42.5, 4.0);

    // The reactance goes from capacitive to inductive once.
    int crossings = 0;
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        const double x0 = sweep[i - 1].impedance.imag();
        const double x1 = sweep[i].impedance.imag();
        if (x0 < 0 && x1 >= 0) {
            ++crossings;
            const double t = -x0 / (x1 - x0);
            const double resonance = sweep[i - 1].frequency_mhz + t * 0.5;
            const double r = sweep[i - 1].impedance.real() +
                             t * (sweep[i].impedance.real() - sweep[i - 1].impedance.real());
            EXPECT_GT(resonance / kHalfWaveMhz, 0.95);
            EXPECT_LT(resonance / kHalfWaveMhz, 0.99);
            EXPECT_NEAR(r, 70.0, 5.0);
        }
    }
    EXPECT_EQ(crossings, 1);
}

// The run's directory is gone afterwards, after success and after failure.
TEST(SolveWithNec2c, LeavesNothingBehind) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScratchDirectory scratch;
    const ScopedVariable tmpdir("TMPDIR", scratch.Path().string());
    NecModel model = ThinDipole();
    model.sweep.points = 2;
    EXPECT_EQ(SolveWithNec2c(model).size(), 2u);
    model.feed.tag = 7;  // nec2c stops: no such wire
    EXPECT_THROW(SolveWithNec2c(model), NecRunError);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST(SolveWithNec2c, ReportsWhatNec2cSaysWhenItFails) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    NecModel model = ThinDipole();
    model.feed.tag = 7;
    try {
        SolveWithNec2c(model);
        FAIL() << "no error";
    } catch (const NecRunError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("nec2c failed (exit status ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("ITAG OF 7"), std::string::npos) << e.what();
    }
}

TEST(SolveWithNec2c, SaysSoWhenNec2cIsMissing) {
    const ScratchDirectory empty;
    const ScopedVariable path("PATH", empty.Path().string());
    try {
        SolveWithNec2c(ThinDipole());
        FAIL() << "no error";
    } catch (const NecRunError& e) {
        EXPECT_STREQ(e.what(), "nec2c was not found in PATH (Debian package nec2c)");
    }
}

}  // namespace
}  // namespace vantor::cli
