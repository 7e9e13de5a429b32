#include "vantor/design/band_radiation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "direct_run.h"
#include "program_environment.h"
#include "vantor/design/grounds.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/nec_output.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"
#include "vantor/dimensions.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;

// The number after `label` in nec2c's listing, '.' whatever the locale:
//   "EFFICIENCY    =   10.45 Percent", "AVERAGE POWER GAIN:  8.3918E-02".
double ListedAfter(const std::string& listing, std::string_view label) {
    const std::size_t at = listing.find(label);
    if (at == std::string::npos) throw NecRunError("not listed: " + std::string(label));
    const std::size_t first = listing.find_first_not_of(" =:", at + label.size());
    double value = 0;
    std::from_chars(listing.data() + first, listing.data() + listing.size(), value);
    return value;
}

// The antenna as built for 7.1 MHz, swept over the 40 m band of region 1
// alone (its edges; the study adds the centre, 7.1 MHz).
NecModel FortyMetres(const std::optional<NecGround>& ground) {
    NecModel model =
        BuildAntennaModel(ComputeDimensions(7.1), {.load_ohms = 650, .ground = ground});
    model.sweep = {7.0, 0.2, 2};
    return model;
}

// The study through the two-port, with the patterns, for a 650 ohm load,
// against nec2c run on the deck with the load in place at the band's
// centre: its own average gain over the pattern's grid (half of it over the
// hemisphere, all of it over the sphere), its efficiency where nothing is
// lost in a ground, and its pattern's figures. The two-port's impedances
// carry the listing's five digits: half a percentage point, 0.2 dB.
TEST(RadiationPerBand, AgreesWithNec2cRunWithTheLoadInPlace) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    struct Case {
        const char* ground_key;
        bool lossless_ground;  // nec2c's efficiency is then the radiated share
    };
    const Case cases[] = {{"free-space", true}, {"perfect", true}, {"average", false}};
    const int regions[] = {1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground_key);
        const NecModel model = FortyMetres(FindGroundChoice(c.ground_key)->ground);
        SolverControl control;
        AskStudyPatterns(control, model, regions);
        const DesignStudy study = SolveDesignStudy(model, regions, control);
        ASSERT_TRUE(study.HasPatterns());
        const StudyFigures figures = FiguresForPair(study, {650, 12}, 1);
        ASSERT_EQ(figures.radiation.size(), 1u);
        ASSERT_EQ(figures.budget.size(), 2u);
        const BandRadiation& band = figures.radiation[0];
        EXPECT_EQ(band.centre_mhz, 7.1);

        const bool sphere = !model.ground;
        const std::string deck =
            FormatNecStructure(model) + FormatFrequencyCard(7.1) + FormatSourceCard(model.feed) +
            FormatCurrentPrintCard(std::nullopt) +
            (sphere ? "RP 0 37 73 1001 0 0 5 5\n" : "RP 0 19 73 1001 0 0 5 5\n") + "EN\n";
        const std::string listing = Nec2cListing(deck);
        const double average_gain = ListedAfter(listing, "AVERAGE POWER GAIN:");
        EXPECT_NEAR(band.shares.radiated, sphere ? average_gain : average_gain / 2, 0.005);
        if (c.lossless_ground) {
            EXPECT_NEAR(band.shares.radiated, ListedAfter(listing, "EFFICIENCY") / 100, 0.005);
            EXPECT_NEAR(band.shares.ground_and_wire, 0.0, 0.005);
        }
        EXPECT_GT(band.shares.radiated, 0);
        EXPECT_GT(band.shares.resistor, 0);
        EXPECT_GT(band.shares.ground_and_wire, -0.005);
        EXPECT_NEAR(band.shares.radiated + band.shares.resistor + band.shares.ground_and_wire, 1.0,
                    0.005);

        std::vector<NecSolution> direct = ParseNecSolutions(listing);
        ASSERT_EQ(direct.size(), 1u);
        std::vector<FarFieldSample> sky;
        for (const FarFieldSample& s : direct[0].far_field)
            if (s.theta_deg <= 90) sky.push_back(s);
        const double fed = 0.5 * (direct[0].voltage * std::conj(direct[0].current)).real();
        const PatternFigures expected = FiguresOfPattern(sky, fed);
        for (std::size_t i = 0; i < kTakeOffElevations.size(); ++i)
            EXPECT_NEAR(band.figures.take_off_dbi[i], expected.take_off_dbi[i], 0.2)
                << kTakeOffElevations[i] << " degrees";
        EXPECT_NEAR(band.figures.peak_dbi, expected.peak_dbi, 0.2);
        // The pattern is nearly flat across its peak, mirrored about the
        // antenna's plane: the direct run's gain toward the peak found is
        // its own peak.
        for (const CutPoint& point : AzimuthCut(sky, fed, band.figures.peak_elevation_deg))
            if (point.angle_deg == band.figures.peak_azimuth_deg) {
                EXPECT_NEAR(point.gain_dbi, expected.peak_dbi, 0.2);
            }
        // The cuts lie in fixed planes, on the 5 degree grid: across the
        // wire (azimuth 90 and 270), along it (0 and 180), and the azimuth
        // cut at any take-off angle, read from the sky kept.
        EXPECT_EQ(band.across_wire_cut.size(), 37u);
        EXPECT_EQ(band.along_wire_cut.size(), 37u);
        // Across the wire both sides are mirror images of each other.
        for (std::size_t i = 0; i < 37; ++i)
            EXPECT_NEAR(band.across_wire_cut[i].gain_dbi, band.across_wire_cut[36 - i].gain_dbi,
                        1e-6)
                << band.across_wire_cut[i].angle_deg;
        EXPECT_EQ(AzimuthCutAt(band, 20).size(), 72u);
    }
}

// The figures of nec2c's own run of `model` at one frequency, the load as
// the model has it: the sky's figures for the power fed in, and the share
// radiated (half nec2c's average gain over the hemisphere's grid).
struct DirectRadiation {
    PatternFigures figures;
    double radiated;
};

DirectRadiation RunDirect(const NecModel& model, double mhz) {
    const std::string listing = Nec2cListing(
        FormatNecStructure(model) + FormatFrequencyCard(mhz) + FormatSourceCard(model.feed) +
        FormatCurrentPrintCard(std::nullopt) + "RP 0 19 73 1001 0 0 5 5\nEN\n");
    const std::vector<NecSolution> direct = ParseNecSolutions(listing);
    if (direct.size() != 1) throw NecRunError("one solution expected");
    const double fed = 0.5 * (direct[0].voltage * std::conj(direct[0].current)).real();
    return {FiguresOfPattern(direct[0].far_field, fed),
            ListedAfter(listing, "AVERAGE POWER GAIN:") / 2};
}

// The resistor's cost, from the two-port with the load shorted, against
// nec2c run twice on the deck, the resistor in place and left out, at the
// centres of 40 m and 20 m over average ground: the gains within the
// two-port's 0.2 dB each, the radiated share's ratio within 0.1 dB. On
// 40 m the resistor costs several dB.
TEST(RadiationPerBand, ResistorsCostAgreesWithNec2cRunWithAndWithoutIt) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    NecModel model = BuildAntennaModel(ComputeDimensions(7.1), {.load_ohms = 650});
    model.sweep = {7.0, 7.35, 2};  // 7.0 to 14.35 MHz: 40, 30 and 20 m of region 1
    const int regions[] = {1};
    SolverControl control;
    AskStudyPatterns(control, model, regions);
    const StudyFigures figures =
        FiguresForPair(SolveDesignStudy(model, regions, control), {650, 12}, 1);
    NecModel shorted = model;
    shorted.load.reset();
    for (const double centre : {7.1, 14.175}) {
        SCOPED_TRACE(centre);
        const auto band = std::find_if(figures.radiation.begin(), figures.radiation.end(),
                                       [centre](const auto& b) { return b.centre_mhz == centre; });
        ASSERT_NE(band, figures.radiation.end());
        const DirectRadiation with = RunDirect(model, centre);
        const DirectRadiation without = RunDirect(shorted, centre);
        EXPECT_NEAR(band->resistor_cost.take_off_db,
                    TakeOffGain(without.figures, kBandTableElevation) -
                        TakeOffGain(with.figures, kBandTableElevation),
                    0.4);
        EXPECT_NEAR(band->resistor_cost.radiated_db,
                    10 * std::log10(without.radiated / with.radiated), 0.1);
        if (centre == 7.1) {
            EXPECT_GT(band->resistor_cost.take_off_db, 3.0);
        }
        std::printf(
            "%.3f MHz: the resistor costs %.2f dB at 20 degrees, %.2f dB of the "
            "radiated power\n",
            centre, band->resistor_cost.take_off_db, band->resistor_cost.radiated_db);
    }
}

// A centre must be among the points, with its patterns kept.
TEST(RadiationPerBand, SaysWhenABandsCentreWasNotSolved) {
    const std::vector<AmateurBand> bands = {{"40 m", 7.0, 7.2}};
    const std::vector<TwoPortPoint> edges = {{7.0, {}, {}, {}, {}}, {7.2, {}, {}, {}, {}}};
    const std::vector<TwoPortPoint> with_centre = {
        {7.0, {}, {}, {}, {}}, {7.1, {}, {}, {}, {}}, {7.2, {}, {}, {}, {}}};
    const std::vector<KeptPatterns> at_centre = {{7.1, {}}};
    const std::vector<KeptPatterns> at_edge = {{7.0, {}}};
    EXPECT_THROW(RadiationPerBand(bands, edges, std::vector<RadiatedPowerForm>(2), at_centre, 650),
                 std::invalid_argument);
    EXPECT_THROW(
        RadiationPerBand(bands, with_centre, std::vector<RadiatedPowerForm>(3), at_edge, 650),
        std::invalid_argument);
}

}  // namespace
}  // namespace vantor::design
