#include "vantor/design/power_budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <iostream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include "direct_run.h"
#include "program_environment.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/nec_output.h"
#include "vantor/design/process.h"
#include "vantor/design/solver.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;

std::vector<FarFieldSample> UniformPattern(int step, bool end_repeated, double magnitude,
                                           int last_theta = 90) {
    std::vector<FarFieldSample> pattern;
    const int last_phi = end_repeated ? 360 : 360 - step;
    for (int phi = 0; phi <= last_phi; phi += step)
        for (int theta = 0; theta <= last_theta; theta += step)
            pattern.push_back({double(theta), double(phi), {magnitude, 0.0}, {0.0, 0.0}});
    return pattern;
}

// A field of the same strength everywhere carries |E|^2 / 2 eta0 over the
// hemisphere's 2 pi steradians (the sphere's 4 pi), whatever the grid.
TEST(RadiatedWatts, IntegratesAUniformFieldExactly) {
    for (int last_theta : {90, 180}) {
        const double expected =
            4.0 / (2 * kFreeSpaceImpedance) * 2 * std::numbers::pi * (last_theta / 90);
        for (int step : {5, 10, 15, 30})
            for (bool repeated : {true, false})
                EXPECT_NEAR(RadiatedWatts(UniformPattern(step, repeated, 2.0, last_theta)),
                            expected, 1e-12 * expected)
                    << step << (repeated ? " with the end repeated" : "") << ", theta to "
                    << last_theta;
    }
}

TEST(RadiatedWatts, RefusesWhatIsNoHemisphere) {
    std::vector<FarFieldSample> missing_row = UniformPattern(10, true, 1.0);
    missing_row.pop_back();
    std::vector<FarFieldSample> half_turn;
    for (const FarFieldSample& s : UniformPattern(10, true, 1.0))
        if (s.phi_deg <= 180) half_turn.push_back(s);
    std::vector<FarFieldSample> short_of_horizon;
    for (const FarFieldSample& s : UniformPattern(10, true, 1.0))
        if (s.theta_deg < 90) short_of_horizon.push_back(s);
    for (const auto* pattern : {&missing_row, &half_turn, &short_of_horizon})
        EXPECT_THROW(RadiatedWatts(*pattern), std::invalid_argument);
}

std::vector<NecSolution> SolveDeck(const std::string& deck) {
    return ParseNecSolutions(Nec2cListing(deck));
}

// nec2c's own average of the power gain over the sky, read from its line
// "AVERAGE POWER GAIN:  8.3918E-02 - SOLID ANGLE ... (+2.0000)*PI".
double ListedAverageGain(const std::string& deck) {
    const std::string listing = Nec2cListing(deck);
    const std::size_t at = listing.find("AVERAGE POWER GAIN:");
    if (at == std::string::npos) throw NecRunError("no average gain listed");
    // '.' whatever the locale the tests run under (std::stod follows it).
    const std::size_t first = listing.find_first_not_of(' ', at + 19);
    double gain = 0;
    std::from_chars(listing.data() + first, listing.data() + listing.size(), gain);
    return gain;
}

NecModel Antenna(double mhz, double load_ohms) {
    return BuildAntennaModel(ComputeDimensions(mhz), {.load_ohms = load_ohms});
}

// The two-port's patterns at one frequency, and its impedance matrix.
struct Measured {
    TwoPortPoint point;
    TwoPortPatterns patterns;
};

Measured MeasureTwoPort(const NecModel& model, double mhz) {
    NecModel open = model;
    open.load.reset();
    const std::string pattern = FormatPatternCard({10, 90, 360});
    const std::vector<NecSolution> s = SolveDeck(
        FormatNecStructure(open) + FormatFrequencyCard(mhz) + FormatSourceCard(model.feed) +
        FormatCurrentPrintCard(model.load->at) + pattern + FormatSourceCard(model.load->at) +
        FormatCurrentPrintCard(model.feed) + pattern + "EN\n");
    if (s.size() != 2) throw NecRunError("two solutions expected");
    const auto at = [](const NecSolution& solution, int tag) {
        for (const SegmentCurrent& row : solution.currents)
            if (row.tag == tag) return row.current;
        throw NecRunError("no current");
    };
    const TwoPortPoint point = TwoPortFromAdmittances(
        mhz, s[0].current / s[0].voltage, at(s[1], model.feed.tag) / s[1].voltage,
        at(s[0], model.load->at.tag) / s[0].voltage, s[1].current / s[1].voltage);
    TwoPortPatterns patterns{s[0].far_field, s[1].far_field};
    for (FarFieldSample& sample : patterns.feed) {
        sample.e_theta /= s[0].voltage;
        sample.e_phi /= s[0].voltage;
    }
    for (FarFieldSample& sample : patterns.load) {
        sample.e_theta /= s[1].voltage;
        sample.e_phi /= s[1].voltage;
    }
    return {point, patterns};
}

// Two patterns whose fields are unlike in every direction, both
// polarisations, with phases that make the cross term count: a seeded
// random field on a 10 degree hemisphere grid.
TwoPortPatterns UnlikePatterns() {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> part(-1e-3, 1e-3);
    const auto field = [&] { return std::complex<double>(part(random), part(random)); };
    TwoPortPatterns patterns;
    for (int phi = 0; phi <= 360; phi += 10)
        for (int theta = 0; theta <= 90; theta += 10) {
            patterns.feed.push_back({double(theta), double(phi), field(), field()});
            patterns.load.push_back({double(theta), double(phi), field(), field()});
        }
    return patterns;
}

// The form gives the power of the field with any load as the whole
// patterns do: the field for 1 A into the feed, integrated direction by
// direction, over the power fed.
TEST(SharesOfPower, FromTheFormAreThoseOfTheWholePatterns) {
    const TwoPortPatterns patterns = UnlikePatterns();
    const RadiatedPowerForm form = RadiatedPowerFormOf(patterns);
    const TwoPortPoint points[] = {
        {7.1, {120, 340}, {-35, 80}, {-35, 80}, {900, -450}},
        {14.2, {2500, -1200}, {310, -20}, {310, -20}, {640, 90}},
    };
    for (const TwoPortPoint& point : points)
        for (const double load : {0.5, 390.0, 650.0, 1200.0, 1e5}) {
            SCOPED_TRACE(testing::Message() << point.frequency_mhz << " MHz, " << load << " ohms");
            const double fed = 0.5 * InputImpedance(point, load).real();
            const double expected = RadiatedWatts(PatternWithLoad(point, patterns, load)) / fed;
            const PowerShares shares = SharesOfPower(point, form, load);
            EXPECT_NEAR(shares.radiated, expected, 1e-12 * std::abs(expected));
        }
}

// Patterns on two grids have no form.
TEST(RadiatedPowerFormOf, RefusesPatternsOnDifferentGrids) {
    TwoPortPatterns patterns = UnlikePatterns();
    patterns.load.pop_back();
    EXPECT_THROW(RadiatedPowerFormOf(patterns), std::invalid_argument);
    patterns = UnlikePatterns();
    patterns.load[3].theta_deg += 5;
    EXPECT_THROW(RadiatedPowerFormOf(patterns), std::invalid_argument);
}

// The sky's share from the two-port, for any load, agrees with a run that
// has that load in the deck, whose share nec2c's own average gives (half
// the average over the hemisphere). The two-port's impedances carry the
// listing's five digits, so within half a percentage point.
TEST(SharesOfPower, AgreeWithDirectRunsForAnyLoad) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    double worst = 0;
    for (double mhz : {7.1, 14.2, 28.4}) {
        const Measured two_port = MeasureTwoPort(Antenna(7.1, 650), mhz);
        for (double load : {650.0, 390.0, 1200.0}) {
            SCOPED_TRACE(testing::Message() << mhz << " MHz, " << load << " ohms");
            NecModel direct = Antenna(7.1, load);
            const std::string deck = FormatNecStructure(direct) + FormatFrequencyCard(mhz) +
                                     FormatSourceCard(direct.feed) +
                                     FormatCurrentPrintCard(std::nullopt) +
                                     "RP 0 10 37 1001 0 0 10 10\nEN\n";
            const double expected = ListedAverageGain(deck) / 2;
            const PowerShares shares =
                SharesOfPower(two_port.point, RadiatedPowerFormOf(two_port.patterns), load);
            EXPECT_NEAR(shares.radiated, expected, 0.005);
            worst = std::max(worst, std::abs(shares.radiated - expected));
            EXPECT_GT(shares.radiated, 0);
            EXPECT_GT(shares.resistor, 0);
            EXPECT_GT(shares.ground_and_wire, 0);
            EXPECT_DOUBLE_EQ(shares.radiated + shares.resistor + shares.ground_and_wire, 1.0);
        }
    }
    std::cout << "radiated share, two-port against direct runs: largest difference " << worst
              << "\n";
}

// The integral over the listed pattern is nec2c's own average: the same
// cells, the same directions.
TEST(RadiatedWatts, IsWhatNec2cAverages) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const NecModel model = Antenna(7.1, 650);
    const std::string deck = FormatNecStructure(model) + FormatFrequencyCard(7.1) +
                             FormatSourceCard(model.feed) + FormatCurrentPrintCard(std::nullopt) +
                             "RP 0 19 73 1001 0 0 5 5\nEN\n";
    const std::vector<NecSolution> solutions = SolveDeck(deck);
    ASSERT_EQ(solutions.size(), 1u);
    ASSERT_EQ(solutions[0].far_field.size(), 19u * 73u);
    const double fed = 0.5 * (solutions[0].voltage * std::conj(solutions[0].current)).real();
    EXPECT_NEAR(RadiatedWatts(solutions[0].far_field) / fed, ListedAverageGain(deck) / 2, 1e-5);
    // And the gain toward one direction is the listed one: the zenith's
    // total gain, -7.46 dB, at 5-digit print.
    EXPECT_NEAR(10 * std::log10(PowerGain(solutions[0].far_field[0], fed)), -7.46, 0.01);
}

}  // namespace
}  // namespace vantor::design
