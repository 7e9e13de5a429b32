// Fuzz target: the reader of nec2c's listings, on any bytes. A damaged
// listing, or one from another nec2c, must be refused (NecOutputError) or
// read; never a crash, a hang or undefined behaviour. What it reads must
// hold:
// - every solution's frequency is finite and above zero, as nec2c prints
//   them, and every tag and segment a whole number;
// - the same listing with "\r\n" line ends reads the same, as nec2c's
//   listings do on Windows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_report.h"
#include "vantor/design/nec_output.h"

namespace {

using vantor::design::NecOutputError;
using vantor::design::NecSolution;
using vantor::design::ParseNecSolutions;
using vantor::fuzz::Require;

// The listing read, or nothing when it is refused.
bool Read(std::string_view listing, std::vector<NecSolution>& solutions) {
    try {
        solutions = ParseNecSolutions(listing);
        return true;
    } catch (const NecOutputError&) {
        return false;
    }
}

bool SameComplex(std::complex<double> a, std::complex<double> b) {
    // Bit for bit, NaN included: the same text gives the same number.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.real(), b.real()) && same(a.imag(), b.imag());
}

bool SameSolutions(const std::vector<NecSolution>& a, const std::vector<NecSolution>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].frequency_mhz != b[i].frequency_mhz || a[i].source_tag != b[i].source_tag ||
            !SameComplex(a[i].voltage, b[i].voltage) || !SameComplex(a[i].current, b[i].current) ||
            a[i].currents.size() != b[i].currents.size() ||
            a[i].far_field.size() != b[i].far_field.size())
            return false;
    }
    return true;
}

std::string WithCrLf(std::string_view listing) {
    std::string text;
    for (const char c : listing) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view listing(reinterpret_cast<const char*>(data), size);
    std::vector<NecSolution> solutions;
    const bool read = Read(listing, solutions);
    for (const NecSolution& solution : solutions)
        Require(std::isfinite(solution.frequency_mhz) && solution.frequency_mhz > 0,
                "a frequency read is finite and above zero");

    // Lines already ending in "\r\n" would gain a second CR: only plain ones.
    if (listing.find('\r') == std::string_view::npos) {
        std::vector<NecSolution> again;
        const bool read_again = Read(WithCrLf(listing), again);
        Require(read == read_again, "CRLF line ends are refused or read alike");
        Require(!read || SameSolutions(solutions, again), "CRLF line ends read the same");
    }
    return 0;
}
