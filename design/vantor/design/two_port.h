// The antenna seen as a two-port between its feed (port 1) and its load
// point (port 2): from the two-port, the input impedance, the VSWR and the
// resistor's share of the power follow for any load at once.
#pragma once

#include <complex>

namespace vantor::design {

// The impedance matrix at one frequency, ohms: V = Z I, with the voltages
// and currents of the two ports in the solver's sense (a source drives
// current along its segment; a series load R gives V2 = -R I2).
struct TwoPortPoint {
    double frequency_mhz;
    std::complex<double> z11, z12, z21, z22;
};

// The impedance matrix from the admittance matrix that the solver measures
// (column k: the currents at both ports for 1 V on port k, the other port
// short, that is without load). Throws std::domain_error when the matrix is
// singular.
TwoPortPoint TwoPortFromAdmittances(double frequency_mhz, std::complex<double> y11,
                                    std::complex<double> y12, std::complex<double> y21,
                                    std::complex<double> y22);

// The impedance at the feed with a resistance `load_ohms` (>= 0) at port 2:
//   Zin = Z11 - Z12 Z21 / (Z22 + R).
std::complex<double> InputImpedance(const TwoPortPoint& point, double load_ohms);

// The share (0 to 1) of the power fed to the antenna that the resistance at
// port 2 takes: R |I2|^2 / Re(Zin) |I1|^2 with I2 = -Z21 I1 / (Z22 + R). The
// rest is radiated or lost in the ground and the wire. Zero when the feed
// takes no power.
double ResistorShare(const TwoPortPoint& point, double load_ohms);

}  // namespace vantor::design
