#include "vantor/design/exports.h"

#include <cmath>
#include <complex>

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
        text += Number(p.frequency_mhz) + ',' + Number(p.impedance.real()) + ',' +
                Number(p.impedance.imag()) + ',' + Number(p.vswr) + ',' +
                (p.resistor_share < 0 ? std::string() : Number(p.resistor_share * kPercent)) + '\n';
    }
    return text;
}

std::string FormatTouchstone(const SwrCurve& curve, double balun_ratio,
                             const std::string& description) {
    std::string comment = description;
    for (char& c : comment)
        if (c == '\n' || c == '\r') c = ' ';
    std::string text = "! " + comment + "\n";
    text += "! S11 referred to " + FormatPlain(kCableOhms, kDigits) +
            " ohms after an ideal balun of " + FormatPlain(balun_ratio, kDigits) + ":1\n";
    text += "# MHZ S RI R " + FormatPlain(kCableOhms, kDigits) + "\n";
    for (const SwrPoint& p : curve.points) {
        const std::complex<double> z = p.impedance / balun_ratio;
        const std::complex<double> s11 = (z - double{kCableOhms}) / (z + double{kCableOhms});
        text +=
            Number(p.frequency_mhz) + ' ' + Number(s11.real()) + ' ' + Number(s11.imag()) + '\n';
    }
    return text;
}

}  // namespace vantor::design
