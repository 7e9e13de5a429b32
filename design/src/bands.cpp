/*
 * Holds the amateur band table for the three ITU regions and answers questions about it.
 * AmateurBands picks one region's column, BandsInRange clips those bands to a frequency range, and
 * BandFrequencies gives the three frequencies that stand for a band. FiguresPerBand then reduces a
 * swept curve to the worst values inside each band.
 */
#include "vantor/design/bands.h"

#include <algorithm>
#include <stdexcept>

namespace vantor::design {

// Only the exact digits match, so "01" or " 1" gives nothing.
std::optional<int> ReadRegionChoice(std::string_view text) {
    for (const int region : kRegions)
        if (text == std::to_string(region)) return region;
    return std::nullopt;
}

namespace {

// Band edges in MHz, per region (Radio Regulations, Article 5; 60 m from
// WRC-15, 6 m in Region 1 from WRC-19).
struct BandEdges {
    const char* name;
    // Indexed by region - 1, as is high.
    double low[3];
    double high[3];
};

constexpr BandEdges kBands[] = {
    {"2200 m", {0.1357, 0.1357, 0.1357}, {0.1378, 0.1378, 0.1378}},
    {"630 m", {0.472, 0.472, 0.472}, {0.479, 0.479, 0.479}},
    {"160 m", {1.81, 1.8, 1.8}, {2.0, 2.0, 2.0}},
    {"80 m", {3.5, 3.5, 3.5}, {3.8, 4.0, 3.9}},
    {"60 m", {5.3515, 5.3515, 5.3515}, {5.3665, 5.3665, 5.3665}},
    {"40 m", {7.0, 7.0, 7.0}, {7.2, 7.3, 7.2}},
    {"30 m", {10.1, 10.1, 10.1}, {10.15, 10.15, 10.15}},
    {"20 m", {14.0, 14.0, 14.0}, {14.35, 14.35, 14.35}},
    {"17 m", {18.068, 18.068, 18.068}, {18.168, 18.168, 18.168}},
    {"15 m", {21.0, 21.0, 21.0}, {21.45, 21.45, 21.45}},
    {"12 m", {24.89, 24.89, 24.89}, {24.99, 24.99, 24.99}},
    {"10 m", {28.0, 28.0, 28.0}, {29.7, 29.7, 29.7}},
    {"6 m", {50.0, 50.0, 50.0}, {52.0, 54.0, 54.0}},
    {"2 m", {144.0, 144.0, 144.0}, {146.0, 148.0, 148.0}},
};

}  // namespace

std::vector<AmateurBand> AmateurBands(int region) {
    // Checked before the table is read, since region - 1 indexes arrays of three.
    if (region < 1 || region > 3) throw std::invalid_argument("the ITU regions are 1, 2 and 3");
    std::vector<AmateurBand> bands;
    for (const BandEdges& edges : kBands)
        bands.push_back({edges.name, edges.low[region - 1], edges.high[region - 1]});
    return bands;
}

// For region 1 from 3.6 to 7.1 MHz, 80 m comes back as 3.6 to 3.8 and 40 m as 7.0 to 7.1, both
// partial, with 60 m whole between them.
std::vector<AmateurBand> BandsInRange(int region, double low_mhz, double high_mhz) {
    std::vector<AmateurBand> inside;
    for (const AmateurBand& band : AmateurBands(region)) {
        const double low = std::max(band.low_mhz, low_mhz);
        const double high = std::min(band.high_mhz, high_mhz);
        // Exact comparison is sound here: max and min return one of their arguments unchanged.
        const bool partial = low != band.low_mhz || high != band.high_mhz;
        // Strictly less, so a band that only touches the range at one edge is left out.
        if (low < high) inside.push_back({band.name, low, high, partial});
    }
    return inside;
}

// Low edge, centre, high edge, in that order; RadiationPerBand takes the centre by its index.
std::vector<double> BandFrequencies(const AmateurBand& band) {
    return {band.low_mhz, (band.low_mhz + band.high_mhz) / 2.0, band.high_mhz};
}

std::vector<BandFigures> FiguresPerBand(const std::vector<AmateurBand>& bands,
                                        const std::vector<SwrPoint>& points) {
    std::vector<BandFigures> figures;
    for (const AmateurBand& band : bands) {
        // The share starts at -1, below any real share, and stays negative if no point in the band
        // has one.
        BandFigures f{band, 0.0, -1.0};
        int count = 0;
        for (const SwrPoint& point : points) {
            // Both edges belong to the band.
            if (point.frequency_mhz < band.low_mhz || point.frequency_mhz > band.high_mhz) continue;
            ++count;
            f.largest_vswr = std::max(f.largest_vswr, point.vswr);
            f.largest_share = std::max(f.largest_share, point.resistor_share);
        }
        if (count == 0) throw std::invalid_argument("no point inside the " + band.name + " band");
        figures.push_back(f);
    }
    return figures;
}

}  // namespace vantor::design
