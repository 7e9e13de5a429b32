#include "swr_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "impedance_curve.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

const std::vector<testing_support::FeedImpedance> kImpedances = {
    {7.1, {600, 0}},
    {14.2, {1200, 0}},
    {21.3, {300, -300}},
};

// The same impedances referred to each balun: 600, 450 and 300 ohms.
TEST(CurveOfImpedances, RefersToTheBalunsImpedance) {
    struct Row {
        int load;
        double vswr[3];
    };
    const Row rows[] = {
        {650, {1.0, 2.0, 2.6180339887498949}},
        {500, {600.0 / 450, 1200.0 / 450, 2.420132881566025}},
        {390, {2.0, 4.0, 2.6180339887498949}},
    };
    for (const Row& row : rows) {
        const SwrCurve curve = testing_support::CurveOfImpedances(
            kImpedances, design::kCableOhms * FindLoadChoice(row.load)->balun_ratio);
        ASSERT_EQ(curve.points.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(curve.points[i].frequency_mhz, kImpedances[i].frequency_mhz);
            EXPECT_NEAR(curve.points[i].vswr, row.vswr[i], 1e-12) << row.load << " " << i;
        }
        EXPECT_NEAR(curve.summary.largest, std::max({row.vswr[0], row.vswr[1], row.vswr[2]}),
                    1e-12);
    }
}

TEST(FormatSwrReport, PrintsHeadingTableAndSummary) {
    const SwrCurve curve = testing_support::CurveOfImpedances(kImpedances, 600.0);
    const SwrHeading heading{7.1, 35.5, {650, 12}, 0.001, "average ground", ""};
    EXPECT_EQ(FormatSwrReport(heading, curve),
              "VSWR of the Vantor antenna from 7.100 to 35.500 MHz\n"
              "Load 650 ohms, balun 12:1: VSWR referred to 600 ohms\n"
              "NEC-2 model (nec2c): average ground, copper wire of 1 mm radius\n"
              "\n"
              "       MHz     R ohms     X ohms    VSWR\n"
              "     7.100      600.0       +0.0    1.00\n"
              "    14.200     1200.0       +0.0    2.00\n"
              "    21.300      300.0     -300.0    2.62\n"
              "\n"
              "Largest VSWR: 2.62 at 21.300 MHz\n"
              "Under 2:1: 50.0 % of the range\n"
              "Under 3:1: 100.0 % of the range\n");
}

TEST(FormatSwrReport, WritesAnInfiniteVswrAsInf) {
    const std::vector<testing_support::FeedImpedance> shorted = {{7.1, {0, 0}}, {8.0, {600, 0}}};
    const SwrCurve curve = testing_support::CurveOfImpedances(shorted, 600.0);
    const std::string report =
        FormatSwrReport({7.1, 8.0, {650, 12}, 0.001, "free space", ""}, curve);
    EXPECT_NE(report.find("     7.100        0.0       +0.0     inf\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Largest VSWR: inf at 7.100 MHz\n"), std::string::npos) << report;
}

TEST(FormatSwrReport, SpeaksFrenchWithoutAccents) {
    const SwrCurve curve = testing_support::CurveOfImpedances(kImpedances, 600.0);
    const SwrHeading heading{7.1, 35.5, {650, 12}, 0.001, "sol moyen", ""};
    EXPECT_EQ(FormatSwrReport(heading, curve, Language::kFrench),
              "ROS de l'antenne Vantor de 7.100 a 35.500 MHz\n"
              "Charge 650 ohms, balun 12:1 : ROS rapporte a 600 ohms\n"
              "Modele NEC-2 (nec2c) : sol moyen, fil de cuivre de 1 mm de rayon\n"
              "\n"
              "       MHz   R (ohms)   X (ohms)     ROS\n"
              "     7.100      600.0       +0.0    1.00\n"
              "    14.200     1200.0       +0.0    2.00\n"
              "    21.300      300.0     -300.0    2.62\n"
              "\n"
              "ROS le plus haut : 2.62 a 21.300 MHz\n"
              "Sous 2:1 : 50.0 % de la gamme\n"
              "Sous 3:1 : 100.0 % de la gamme\n");
}

// The rating at 100 W for the drawing's 650 ohms: the watts per mode, then
// the voltage at full power (sqrt(89.1 W x 650 ohms) = 240.7 V RMS, 340.3 V
// at the crest), to the volt.
TEST(FormatResistorReport, GivesTheWattsPerModeAndTheVoltageAtFullPower) {
    const ShareSummary shares{0.891, 7.1, 0.489, 34.435};
    EXPECT_EQ(FormatResistorReport(shares, 100, 650),
              "\nLoad resistor (\"Load %\": its share of the power fed to the antenna):\n"
              "  largest 89.1 % at 7.100 MHz, smallest 48.9 % at 34.435 MHz\n"
              "  rating for 100 W: at least 89 W\n"
              "  continuous modes (FM, RTTY, FT8, a tuning carrier), 100 % duty: 89 W for as "
              "long as they last\n"
              "  averages over a transmission: CW about 36 W (40 % duty), SSB about 18 W (20 %)\n"
              "  voltage across its 650 ohms at 100 W, in every mode: 241 V RMS, 340 V peak\n");
    // Four times the power in a quarter of the resistance: the same voltage.
    const std::string french = FormatResistorReport(shares, 400, 162.5, Language::kFrench);
    EXPECT_NE(french.find("  tension aux bornes de ses 162.5 ohms a 400 W, dans tous les modes : "
                          "241 V efficaces, 340 V crete\n"),
              std::string::npos)
        << french;
}

// A band that an end of the range cuts says so, with the whole band's edges.
TEST(FormatBandReport, MarksABandThatTheRangeCuts) {
    const std::vector<BandFigures> bands =
        FiguresPerBand(BandsInRange(1, 7.1, 10.2), {{7.1, {600, 0}, 1.5, 0.8},
                                                    {7.2, {600, 0}, 1.6, 0.7},
                                                    {10.1, {600, 0}, 1.7, 0.6},
                                                    {10.15, {600, 0}, 1.8, 0.5}});
    const std::string english = FormatBandReport(bands, 1);
    EXPECT_NE(english.find("\n    40 m      7.100     7.200          1.60          80.0  (part of "
                           "7.000-7.200)\n"),
              std::string::npos)
        << english;
    EXPECT_NE(english.find("\n    30 m     10.100    10.150          1.80          60.0\n"),
              std::string::npos)
        << english;
    const std::string french = FormatBandReport(bands, 1, Language::kFrench);
    EXPECT_NE(french.find("Bandes amateur dans la gamme (Region UIT 1 ; bords et centre calcules "
                          "aussi) :\n   Bande     De MHz     A MHz       ROS max  Charge % max\n"),
              std::string::npos)
        << french;
    EXPECT_NE(french.find("80.0  (partie de 7.000-7.200)\n"), std::string::npos) << french;
    EXPECT_EQ(FormatBandReport({}, 2, Language::kFrench),
              "\nBandes amateur dans la gamme (Region UIT 2 ; bords et centre calcules aussi) :\n"
              "  aucune\n");
}

// The whole report in both languages, the sweep's line naming where the
// radiated share is lowest and highest; nothing without patterns.
TEST(FormatRadiationReport, PrintsTheBudgetAndTheGainsPerBand) {
    const std::vector<BandFigures> bands = {{{"40 m", 7.0, 7.2}, 1.82, 0.89},
                                            {{"10 m", 28.0, 29.7}, 1.64, 0.71}};
    const std::vector<design::BandRadiation> radiation = {
        {7.1,
         {0.042, 0.888, 0.07},
         {{-13.94, -10.6, -9.1}, -7.2, 80, 165, 0.1},
         {},
         {},
         {},
         0,
         {9.94, 9.8}},
        {28.85,
         {0.197, 0.674, 0.129},
         {{-2.5, -0.4, -1.8}, 1.9, 60, 155, 3.125},
         {},
         {},
         {},
         0,
         {4.8, 4.9}}};
    SwrCurve curve;
    curve.points = {{7.0, {600, 0}, 1, 0.9}, {18.0, {600, 0}, 1, 0.5}, {29.7, {600, 0}, 1, 0.6}};
    const std::vector<design::PowerShares> budget = {
        {0.05, 0.9, 0.05}, {0.3, 0.5, 0.2}, {0.2, 0.6, 0.2}};
    EXPECT_EQ(FormatRadiationReport(bands, radiation, curve, budget),
              "\nPower budget at each band's centre (shares of the power fed to the antenna):\n"
              "    Band  Centre MHz  Radiated %    Resistor %  Ground and wire %\n"
              "    40 m       7.100         4.2          88.8                7.0\n"
              "    10 m      28.850        19.7          67.4               12.9\n"
              "Across the range: radiated from 5.0 % at 7.000 MHz to 30.0 % at 18.000 MHz\n"
              "\nGains at each band's centre (dBi, the largest over azimuth at each elevation):\n"
              "    Band   10 deg   20 deg   30 deg    Peak  Elev.  Azim.   F/S dB\n"
              "    40 m    -13.9    -10.6     -9.1    -7.2     80    165      0.1\n"
              "    10 m     -2.5     -0.4     -1.8     1.9     60    155      3.1\n"
              "\nThe resistor's cost at each band's centre (dB, against the same wire shorted and "
              "matched):\n"
              "    Band    Gain at 20 deg      Radiated power\n"
              "    40 m               9.9                 9.8\n"
              "    10 m               4.8                 4.9\n");
    const std::string french =
        FormatRadiationReport(bands, radiation, curve, budget, Language::kFrench);
    EXPECT_NE(french.find("\n   Bande  Centre MHz   Rayonne %  Resistance %       Sol et fil %\n"),
              std::string::npos)
        << french;
    EXPECT_NE(french.find("Sur la gamme : rayonne de 5.0 % a 7.000 MHz a 30.0 % a 18.000 MHz\n"),
              std::string::npos)
        << french;
    // "degres" in full: the gains' columns widen to keep a space between them.
    EXPECT_NE(
        french.find("\n   Bande 10 degres 20 degres 30 degres     Max  Elev.  Azim.  AV/C dB\n"
                    "    40 m     -13.9     -10.6      -9.1    -7.2     80    165      0.1\n"),
        std::string::npos)
        << french;
    EXPECT_NE(french.find("\n   Bande  Gain a 20 degres  Puissance rayonnee\n"), std::string::npos)
        << french;
    EXPECT_EQ(FormatRadiationReport(bands, {}, curve, {}), "");
}

// A best pair at an edge of the search may have a better one beyond it.
TEST(FormatBestLoadReport, SaysWhenTheBestPairLiesAtAnEdgeOfTheSearch) {
    struct Row {
        LoadAndBalun pair;
        const char* note;  // "" for none
    };
    const Row rows[] = {
        {{850, 12}, ""},
        {{1200, 18},
         "Note: the best pair lies at the edge of the search (the highest load searched and the "
         "largest balun searched); a better one may lie beyond it.\n"},
        {{200, 9},
         "Note: the best pair lies at the edge of the search (the lowest load searched); a better "
         "one may lie beyond it.\n"},
        {{700, 4},
         "Note: the best pair lies at the edge of the search (the smallest balun searched); a "
         "better one may lie beyond it.\n"},
    };
    const BestLoadHeading heading{1.8, 9.0, 0.001, "average ground", ""};
    for (const Row& row : rows) {
        const std::string report =
            FormatBestLoadReport(heading, {{row.pair, 2.04, 0.922, 0.92}}, {});
        const std::size_t note = report.find("Note");
        if (*row.note == '\0') {
            EXPECT_EQ(note, std::string::npos) << report;
        } else {
            EXPECT_NE(report.find(row.note), std::string::npos) << report;
        }
    }
    EXPECT_NE(
        FormatBestLoadReport(heading, {{{1200, 18}, 2.04, 0.922, 0.92}}, {}, Language::kFrench)
            .find("Note : la meilleure paire est au bord de la recherche (la charge cherchee "
                  "la plus haute et le plus grand balun cherche)"),
        std::string::npos);
}

}  // namespace
}  // namespace vantor::cli
