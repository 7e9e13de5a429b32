/*
 * Writes curves, power budgets and band tables as CSV, and curves as Touchstone text. Numbers in
 * the rows go through Number, so they share one precision and one spelling of infinity. Shares are
 * held as fractions and written as percentages. The CSV with a budget is built by extending the
 * lines of the plain one, so the two cannot drift apart in their common columns.
 */
#include "vantor/design/exports.h"

#include <cmath>
#include <complex>
#include <stdexcept>

#include "vantor/design/load_choices.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

constexpr int kDigits = 9;
constexpr double kPercent = 100.0;

std::string Number(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return FormatPlain(value, kDigits);
}

}  // namespace

std::string FormatCsv(const SwrCurve& curve) {
    std::string text = "MHz,R ohms,X ohms,VSWR,Resistor share %\n";
    for (const SwrPoint& p : curve.points) {
        // A negative share means there is none: its cell is left empty but its comma stays, so the
        // columns keep their places.
        text += Number(p.frequency_mhz) + ',' + Number(p.impedance.real()) + ',' +
                Number(p.impedance.imag()) + ',' + Number(p.vswr) + ',' +
                (p.resistor_share < 0 ? std::string() : Number(p.resistor_share * kPercent)) + '\n';
    }
    return text;
}

std::string FormatCsv(const SwrCurve& curve, const std::vector<PowerShares>& budget) {
    // An empty budget gives the plain table, without the extra columns.
    if (budget.empty()) return FormatCsv(curve);
    if (budget.size() != curve.points.size())
        throw std::invalid_argument("the budget needs one row per point");
    const std::string plain = FormatCsv(curve);
    std::string text;
    std::size_t row = 0;
    // Each line of the plain text ends in a newline, so find always succeeds. The line starting at
    // 0 is the header; each later one takes the next budget row.
    for (std::size_t begin = 0; begin < plain.size();) {
        const std::size_t end = plain.find('\n', begin);
        text += plain.substr(begin, end - begin);
        if (begin == 0) {
            text += ",Radiated %,Resistor %,Ground and wire %";
        } else {
            const PowerShares& s = budget[row++];
            text += ',' + Number(s.radiated * kPercent) + ',' + Number(s.resistor * kPercent) +
                    ',' + Number(s.ground_and_wire * kPercent);
        }
        text += '\n';
        begin = end + 1;
    }
    return text;
}

std::string FormatBandsCsv(const std::vector<BandFigures>& bands,
                           const std::vector<BandRadiation>& radiation) {
    // The two lists are read side by side by index, so they must be in the same band order.
    if (bands.size() != radiation.size())
        throw std::invalid_argument("each band needs its radiation");
    std::string text =
        "Band,Low MHz,High MHz,Centre MHz,Largest VSWR,Radiated %,Resistor %,Ground and wire %,"
        "Gain 10 dBi,Gain 20 dBi,Gain 30 dBi,Peak dBi,Peak elevation deg,Peak azimuth deg,"
        "Front to side dB,Resistor's cost dB\n";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandRadiation& r = radiation[i];
        const PatternFigures& f = r.figures;
        text += bands[i].band.name + ',' + Number(bands[i].band.low_mhz) + ',' +
                Number(bands[i].band.high_mhz) + ',' + Number(r.centre_mhz) + ',' +
                Number(bands[i].largest_vswr) + ',' + Number(r.shares.radiated * kPercent) + ',' +
                Number(r.shares.resistor * kPercent) + ',' +
                Number(r.shares.ground_and_wire * kPercent);
        // The header names three gains, for 10, 20 and 30 degrees, so take_off_dbi has to hold
        // just those, in that order.
        for (const double gain : f.take_off_dbi) text += ',' + Number(gain);
        text += ',' + Number(f.peak_dbi) + ',' + Number(f.peak_elevation_deg) + ',' +
                Number(f.peak_azimuth_deg) + ',' + Number(f.front_to_side_db) + ',' +
                Number(r.resistor_cost.take_off_db) + '\n';
    }
    return text;
}

std::string FormatTouchstone(const SwrCurve& curve, double balun_ratio,
                             const std::string& description) {
    // A Touchstone comment ends with its line, so a line break in the description would spill text
    // into the data.
    std::string comment = description;
    for (char& c : comment)
        if (c == '\n' || c == '\r') c = ' ';
    std::string text = "! " + comment + "\n";
    text += "! S11 referred to " + FormatPlain(kCableOhms, kDigits) +
            " ohms after an ideal balun of " + FormatPlain(balun_ratio, kDigits) + ":1\n";
    // The option line: frequencies in MHz, S-parameters as real and imaginary parts, and the
    // reference resistance.
    text += "# MHZ S RI R " + FormatPlain(kCableOhms, kDigits) + "\n";
    for (const SwrPoint& p : curve.points) {
        // An ideal balun divides the impedance by its ratio: 200 ohms through 4:1 is 50 ohms,
        // which on a 50 ohm cable would give an S11 of 0.
        const std::complex<double> z = p.impedance / balun_ratio;
        // The braces make the constant a double, the type the complex operators need here, and
        // would reject a narrowing conversion.
        const std::complex<double> s11 = (z - double{kCableOhms}) / (z + double{kCableOhms});
        text +=
            Number(p.frequency_mhz) + ' ' + Number(s11.real()) + ' ' + Number(s11.imag()) + '\n';
    }
    return text;
}

}  // namespace vantor::design
