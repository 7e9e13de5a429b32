#include "vantor/design/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "direct_run.h"
#include "program_environment.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/pattern_grid.h"

namespace vantor::design {
namespace {

using testing_support::FeedImpedance;
using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;
using testing_support::Utf8Text;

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

SolverControl Control(int workers, int frequencies_per_part) {
    SolverControl control;
    control.workers = workers;
    control.frequencies_per_part = frequencies_per_part;
    return control;
}

// The antenna as built for 7.1 MHz, solved at a few frequencies spread
// over the range (the ends, and points where the impedance swings).
const std::vector<double> kAntennaFrequencies = {7.1, 10.12, 14.2, 21.3, 28.4, 35.5};

NecModel Antenna(double load_ohms) {
    return BuildAntennaModel(ComputeDimensions(7.1), {.load_ohms = load_ohms});
}

// The deck, nec2c and the listing's reader against the textbook (through
// the direct run that the two-port is checked against): a half-wave
// dipole shows 73 + j42.5 ohms, and resonates a few percent shorter, near
// 0.48 wavelength, with about 70 ohms.
TEST(SolveDirect, ReproducesTheHalfWaveDipole) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const std::vector<FeedImpedance> sweep = SolveDirect(ThinDipole());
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
TEST(SolveTwoPort, LeavesNothingBehind) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScratchDirectory scratch;
    const ScopedVariable tmpdir(testing_support::kTempVariable, Utf8Text(scratch.Path()));
    NecModel model = Antenna(650);
    EXPECT_EQ(SolveTwoPort(model, {7.1, 14.2}).size(), 2u);
    model.feed.tag = 7;  // nec2c stops: no such wire
    EXPECT_THROW(SolveTwoPort(model, {7.1, 14.2}), NecRunError);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST(SolveTwoPort, ReportsWhatNec2cSaysWhenItFails) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    NecModel model = Antenna(650);
    model.feed.tag = 7;
    try {
        SolveTwoPort(model, {7.1});
        FAIL() << "no error";
    } catch (const NecRunError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("nec2c failed (exit status ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("ITAG OF 7"), std::string::npos) << e.what();
    }
}

TEST(SolveTwoPort, SaysSoWhenNec2cIsMissing) {
    const ScratchDirectory empty;
    const ScopedVariable path("PATH", empty.Path().string());
    try {
        SolveTwoPort(Antenna(650), {7.1});
        FAIL() << "no error";
    } catch (const NecRunError& e) {
        // Where it was looked for; on Linux, the package that has it.
#ifdef _WIN32
        EXPECT_STREQ(e.what(), "nec2c.exe was found neither beside this program nor in PATH");
#else
        EXPECT_STREQ(e.what(), "nec2c was not found in PATH (Debian package nec2c)");
#endif
    }
}

// The two-port view gives, for any load, the impedance that a run with that
// load in the deck gives: R and X within 0.5 % (of |Z|, so that a reactance
// near zero is not held to a relative bound it cannot meet with the
// listing's five digits).
TEST(SolveTwoPort, AgreesWithDirectRunsForAnyLoad) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const std::vector<TwoPortPoint> two_port =
        SolveTwoPort(Antenna(650), kAntennaFrequencies, Control(2, 3));
    ASSERT_EQ(two_port.size(), kAntennaFrequencies.size());
    double worst = 0;
    for (double load : {650.0, 390.0, 850.0, 50.0, 5000.0}) {
        const std::vector<FeedImpedance> direct = SolveDirect(Antenna(load), kAntennaFrequencies);
        for (std::size_t i = 0; i < direct.size(); ++i) {
            EXPECT_EQ(two_port[i].frequency_mhz, kAntennaFrequencies[i]);
            const std::complex<double> z = InputImpedance(two_port[i], load);
            const std::complex<double> expected = direct[i].impedance;
            const double scale = std::abs(expected);
            EXPECT_NEAR(z.real(), expected.real(), 0.005 * scale)
                << load << " " << direct[i].frequency_mhz;
            EXPECT_NEAR(z.imag(), expected.imag(), 0.005 * scale)
                << load << " " << direct[i].frequency_mhz;
            worst = std::max(worst, std::abs(z - expected) / scale);
            const double share = ResistorShare(two_port[i], load);
            EXPECT_GT(share, 0.0);
            EXPECT_LT(share, 1.0);
        }
    }
    std::cout << "two-port against direct runs: largest |dZ| / |Z| = " << worst << "\n";
}

// The parts may finish in any order; the results keep the order asked, and
// progress counts up to the whole.
// The pattern requests run the solutions that XQ ran: the impedances keep
// every bit, over ground too, where a part's frequencies share nec2c's
// state; each frequency's two patterns come on the grid asked for it, whole
// only where asked.
TEST(SolveTwoPort, SolvesPatternsWithoutMovingTheImpedances) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    SolverControl plain = Control(2, 4);
    const std::vector<TwoPortPoint> without =
        SolveTwoPort(Antenna(650), kAntennaFrequencies, plain);
    SolverControl with = plain;
    with.pattern_step = [](double mhz) { return mhz == 14.2 ? 5 : 10; };
    with.whole_patterns = [](double mhz) { return mhz != 7.1; };
    std::vector<std::size_t> sizes(kAntennaFrequencies.size(), 0);
    std::vector<RadiatedPowerForm> forms(kAntennaFrequencies.size());
    with.solved_radiation = [&](std::size_t index, const SolvedRadiation& radiation) {
        EXPECT_EQ(radiation.patterns.feed.size(), radiation.patterns.load.size());
        sizes.at(index) = radiation.patterns.feed.size();
        forms.at(index) = radiation.power;
    };
    const std::vector<TwoPortPoint> solved = SolveTwoPort(Antenna(650), kAntennaFrequencies, with);
    ASSERT_EQ(solved.size(), without.size());
    for (std::size_t i = 0; i < solved.size(); ++i) {
        SCOPED_TRACE(kAntennaFrequencies[i]);
        for (const auto& [a, b] :
             {std::pair{solved[i].z11, without[i].z11}, std::pair{solved[i].z12, without[i].z12},
              std::pair{solved[i].z21, without[i].z21}, std::pair{solved[i].z22, without[i].z22}})
            EXPECT_EQ(a, b);
        const double f = kAntennaFrequencies[i];
        EXPECT_EQ(sizes[i], f == 14.2 ? 19u * 73u : f == 7.1 ? 0u : 10u * 37u);
        // Every frequency hands over its form, kept whole or not.
        EXPECT_GT(forms[i].feed, 0);
        EXPECT_GT(forms[i].load, 0);
    }
}

// The two patterns at one frequency as nec2c lists them over the whole
// turn of phi, by one process on the solver's own deck but for the card
// (the load out, 1 V on the feed, then on the load point), per volt.
TwoPortPatterns ListedOverTheWholeTurn(const NecModel& model, double mhz, int step) {
    NecModel open = model;
    open.load.reset();
    const std::string card = FormatPatternCard(WholeTurnOf(PatternGridFor(model, step)));
    const std::vector<NecSolution> s = ParseNecSolutions(Nec2cListing(
        FormatNecStructure(open) + FormatFrequencyCard(mhz) + FormatSourceCard(model.feed) +
        FormatCurrentPrintCard(model.load->at) + card + FormatSourceCard(model.load->at) +
        FormatCurrentPrintCard(model.feed) + card + "EN\n"));
    if (s.size() != 2) throw NecRunError("two solutions expected");
    TwoPortPatterns patterns{s[0].far_field, s[1].far_field};
    for (auto& [pattern, voltage] :
         {std::pair{&patterns.feed, s[0].voltage}, std::pair{&patterns.load, s[1].voltage}})
        for (FarFieldSample& sample : *pattern) {
            sample.e_theta /= voltage;
            sample.e_phi /= voltage;
        }
    return patterns;
}

// Half a turn solved and mirrored is the whole turn that nec2c lists,
// direction by direction, to its printed precision (5 digits of magnitude,
// 0.01 degree of phase; relative to the pattern's largest field), over
// ground and in free space. Across the antenna's plane E_phi is strong, so
// a slip in the mirror's sign cannot pass.
TEST(SolveTwoPort, MirrorsHalfATurnIntoTheWholeTurnNec2cLists) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    constexpr double kListedPrecision = 2e-4;
    constexpr int kStep = 10;
    double worst = 0;
    for (const auto& [name, ground] : {std::pair{"average ground", std::optional(kAverageGround)},
                                       std::pair{"free space", std::optional<NecGround>()}}) {
        for (const double mhz : {7.1, 21.3}) {
            SCOPED_TRACE(testing::Message() << name << ", " << mhz << " MHz");
            NecModel model = Antenna(650);
            model.ground = ground;
            ASSERT_TRUE(PatternGridFor(model, kStep).HalfTurn());
            SolverControl control = Control(1, 1);
            control.pattern_step = [](double) { return kStep; };
            TwoPortPatterns mirrored;
            control.solved_radiation = [&](std::size_t, const SolvedRadiation& solved) {
                mirrored = solved.patterns;
            };
            SolveTwoPort(model, {mhz}, control);
            const TwoPortPatterns listed = ListedOverTheWholeTurn(model, mhz, kStep);
            for (const auto& [ours, theirs] : {std::pair{&mirrored.feed, &listed.feed},
                                               std::pair{&mirrored.load, &listed.load}}) {
                ASSERT_EQ(ours->size(), theirs->size());
                double largest = 0, across = 0;
                for (const FarFieldSample& s : *theirs) {
                    largest = std::max(largest, std::hypot(std::abs(s.e_theta), std::abs(s.e_phi)));
                    if (s.phi_deg > 180 && s.phi_deg < 360)
                        across = std::max(across, std::abs(s.e_phi));
                }
                EXPECT_GT(across, 0.1 * largest);
                for (std::size_t i = 0; i < ours->size(); ++i) {
                    const FarFieldSample& a = (*ours)[i];
                    const FarFieldSample& b = (*theirs)[i];
                    ASSERT_EQ(a.theta_deg, b.theta_deg) << i;
                    ASSERT_EQ(a.phi_deg, b.phi_deg) << i;
                    const double off =
                        std::max(std::abs(a.e_theta - b.e_theta), std::abs(a.e_phi - b.e_phi)) /
                        largest;
                    EXPECT_LE(off, kListedPrecision)
                        << "theta " << a.theta_deg << ", phi " << a.phi_deg;
                    worst = std::max(worst, off);
                }
            }
        }
    }
    std::cout << "mirrored against listed whole turn: largest difference " << worst
              << " of the largest field\n";
}

TEST(SolveTwoPort, KeepsTheOrderAndReportsProgress) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    // In free space: over ground, the fifth digit of nec2c's results moves
    // with how the frequencies are cut into parts.
    NecModel model = Antenna(650);
    model.ground.reset();
    const std::vector<double> frequencies = {14.2, 7.1, 21.3, 10.12, 28.4};
    std::vector<int> reported;
    SolverControl control = Control(2, 2);
    control.progress = [&](int done, int total) {
        EXPECT_EQ(total, 5);
        reported.push_back(done);
    };
    const std::vector<TwoPortPoint> one_part = SolveTwoPort(model, frequencies, Control(2, 5));
    const std::vector<TwoPortPoint> parts = SolveTwoPort(model, frequencies, control);
    ASSERT_EQ(parts.size(), 5u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].frequency_mhz, frequencies[i]);
        EXPECT_EQ(parts[i].z11, one_part[i].z11);
        EXPECT_EQ(parts[i].z12, one_part[i].z12);
        EXPECT_EQ(parts[i].z21, one_part[i].z21);
        EXPECT_EQ(parts[i].z22, one_part[i].z22);
    }
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 5);
}

// A cancel from another thread stops nec2c and leaves no folder behind.
TEST(SolveTwoPort, StopsWhenCancelled) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScratchDirectory scratch;
    const ScopedVariable tmpdir(testing_support::kTempVariable, Utf8Text(scratch.Path()));
    CancelFlag cancel;
    std::vector<double> frequencies;
    for (int i = 0; i < 400; ++i) frequencies.push_back(7.1 + 0.07 * i);
    SolverControl control = Control(2, 100);
    control.cancel = &cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel.Cancel();
    });
    EXPECT_THROW(SolveTwoPort(Antenna(650), frequencies, control), SolverCancelled);
    canceller.join();
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));

    cancel.Cancel();  // already set: nothing starts
    EXPECT_THROW(SolveTwoPort(Antenna(650), {7.1}, control), SolverCancelled);
}

}  // namespace
}  // namespace vantor::design
