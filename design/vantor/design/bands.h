// The amateur bands of the ITU Radio Regulations, by region, and the figures
// of a VSWR curve inside each band.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/design/swr_curve.h"

namespace vantor::design {

// The ITU regions, and the one whose bands are shown unless told otherwise
// (Europe, Africa).
inline constexpr int kRegions[] = {1, 2, 3};
inline constexpr int kDefaultRegion = 1;

// A region of kRegions as typed after --region:
//   "2" -> 2     "4", "02", " 2", "" -> nothing
std::optional<int> ReadRegionChoice(std::string_view text);

// One band: its name by wavelength and its edges in MHz.
struct AmateurBand {
    std::string name;  // "40 m"
    double low_mhz;
    double high_mhz;
    bool partial = false;  // an end of the range cuts the band (BandsInRange)
};

// The bands from 2200 m to 2 m allocated to the amateur service (primary or
// secondary) in ITU Region 1 (Europe, Africa), 2 (the Americas) or 3
// (Asia-Pacific), in rising order. Throws std::invalid_argument for another
// region.
std::vector<AmateurBand> AmateurBands(int region);

// The part of each band that lies inside [low_mhz, high_mhz], for every band
// that lies wholly or partly inside, in rising order. A band that only
// touches an end of the range is left out; a band cut by an end is marked
// partial.
//   (1, 7.1, 35.5) -> 40 m 7.1 to 7.2 partial, 30 m 10.1 to 10.15 whole, ...
std::vector<AmateurBand> BandsInRange(int region, double low_mhz, double high_mhz);

// The frequencies at which a band part is evaluated: its two edges and its
// centre.
std::vector<double> BandFrequencies(const AmateurBand& band);

// The figures of one band part: the largest VSWR and the largest resistor
// share among the curve's points inside it (edges included).
struct BandFigures {
    AmateurBand band;  // the part inside the range
    double largest_vswr;
    double largest_share;  // 0 to 1, or -1 when the points carry no share
};

// For each band part, the figures over the points of `points` that lie in
// it (the band's own frequencies must be among them). Throws
// std::invalid_argument when a band holds no point.
std::vector<BandFigures> FiguresPerBand(const std::vector<AmateurBand>& bands,
                                        const std::vector<SwrPoint>& points);

}  // namespace vantor::design
