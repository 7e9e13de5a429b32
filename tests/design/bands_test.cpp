#include "vantor/design/bands.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantor::design {
namespace {

std::string Names(const std::vector<AmateurBand>& bands) {
    std::string names;
    for (const AmateurBand& band : bands) names += (names.empty() ? "" : ",") + band.name;
    return names;
}

// 7.1 to 35.5 MHz: the 40 m band only partly (from 7.1), then every band
// up to 10 m; 30 m and 12 m fall between two points of the 81-point sweep.
TEST(BandsInRange, KeepsThePartOfEachBandInsideTheRange) {
    const std::vector<AmateurBand> region1 = BandsInRange(1, 7.1, 35.5);
    EXPECT_EQ(Names(region1), "40 m,30 m,20 m,17 m,15 m,12 m,10 m");
    EXPECT_EQ(region1.front().low_mhz, 7.1);
    EXPECT_EQ(region1.front().high_mhz, 7.2);
    EXPECT_EQ(BandsInRange(2, 7.1, 35.5).front().high_mhz, 7.3);

    // The regions differ in 160 m, 80 m, 40 m, 6 m and 2 m.
    EXPECT_EQ(BandsInRange(1, 3.6, 18).front().high_mhz, 3.8);
    EXPECT_EQ(BandsInRange(2, 3.6, 18).front().high_mhz, 4.0);
    EXPECT_EQ(BandsInRange(3, 3.6, 18).front().high_mhz, 3.9);
    EXPECT_EQ(Names(BandsInRange(1, 1.8, 9)), "160 m,80 m,60 m,40 m");
    EXPECT_EQ(BandsInRange(1, 1.8, 9).front().low_mhz, 1.81);
    EXPECT_EQ(BandsInRange(1, 30, 150).front().high_mhz, 52.0);
    EXPECT_EQ(BandsInRange(2, 30, 150).back().high_mhz, 148.0);

    // A band cut by either end is partial; one inside it, whole.
    struct Row {
        int region;
        double low, high;
        const char* partial;  // the names of the partial bands
    };
    const Row rows[] = {
        {1, 7.1, 35.5, "40 m"}, {2, 7.0, 35.0, ""},  {1, 3.6, 18, "80 m"}, {1, 1.8, 9, ""},
        {2, 1.9, 9.5, "160 m"}, {1, 30, 145, "2 m"}, {2, 30, 150, ""},     {1, 14.1, 14.2, "20 m"},
    };
    for (const Row& row : rows) {
        std::vector<AmateurBand> partial;
        for (const AmateurBand& band : BandsInRange(row.region, row.low, row.high))
            if (band.partial) partial.push_back(band);
        EXPECT_EQ(Names(partial), row.partial) << row.region << " " << row.low << " " << row.high;
    }

    // A band that only touches an end of the range is not inside it.
    EXPECT_EQ(Names(BandsInRange(1, 7.2, 10.1)), "");
    EXPECT_THROW(AmateurBands(4), std::invalid_argument);
    EXPECT_THROW(AmateurBands(0), std::invalid_argument);
}

TEST(FiguresPerBand, TakesTheLargestValuesInsideEachBand) {
    const std::vector<AmateurBand> bands = {{"30 m", 10.1, 10.15}, {"20 m", 14.0, 14.35}};
    std::vector<double> frequencies = {9.0, 10.1, 10.125, 10.15, 14.0, 14.175, 14.35, 15.0};
    for (const AmateurBand& band : bands)
        EXPECT_EQ(
            BandFrequencies(band),
            (std::vector<double>{band.low_mhz, (band.low_mhz + band.high_mhz) / 2, band.high_mhz}));
    const double vswr[] = {9.0, 1.5, 1.7, 1.6, 2.5, 1.1, 1.2, 9.0};
    const double share[] = {0.99, 0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.99};
    std::vector<SwrPoint> points;
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        points.push_back({frequencies[i], {0, 0}, vswr[i], share[i]});
    const std::vector<BandFigures> figures = FiguresPerBand(bands, points);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].largest_vswr, 1.7);
    EXPECT_EQ(figures[0].largest_share, 0.6);
    EXPECT_EQ(figures[1].largest_vswr, 2.5);
    EXPECT_EQ(figures[1].largest_share, 0.7);

    EXPECT_THROW(FiguresPerBand({{"12 m", 24.89, 24.99}}, points), std::invalid_argument);
}

}  // namespace
}  // namespace vantor::design
