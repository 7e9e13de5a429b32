/*
 * Writes the antenna's lengths in feet and inches, as an indented text block or as JSON members,
 * converting each one from its computed value in metres.
 */
#include "imperial.h"

#include <utility>

#include "vantor/feet_and_inches.h"

namespace vantor::cli {

std::string FormatImperialBlock(const AntennaDimensions& d) {
    std::string out = "    In feet and inches, to the nearest 1/8 in:\n";
    out += "    A = " + FeetAndInches(d.A) + "\n";
    out += "    B = " + FeetAndInches(d.B) + "\n";
    out += "    T = " + FeetAndInches(d.T) + "\n";
    out += "    H = " + FeetAndInches(d.H30) +
           " for 30 degrees (20 degrees: " + FeetAndInches(d.H20) +
           ", 40 degrees: " + FeetAndInches(d.H40) + ")\n";
    // The total is doubled before it is rounded, so it can differ from twice the printed piece:
    // 10.05 in prints as 10 in, its double as 20 1/8 in.
    out += "    Wire: 2 x " + FeetAndInches(WirePiece(d)) + ", or " +
           FeetAndInches(2.0 * WirePiece(d)) + " in total\n";
    return out;
}

std::string ImperialJsonMembers(const AntennaDimensions& d) {
    const std::pair<const char*, double> lengths[] = {
        {"A", d.A},
        {"B", d.B},
        {"T", d.T},
        {"H20", d.H20},
        {"H30", d.H30},
        {"H40", d.H40},
        {"wire_piece", WirePiece(d)},
        {"wire_total", 2.0 * WirePiece(d)},
    };
    std::string out;
    // Empty before the first member and a comma afterwards, so none is left at the end.
    const char* separator = "";
    for (const auto& [name, metres] : lengths) {
        out += separator + std::string("\"") + name + "\":\"" + FeetAndInches(metres) + "\"";
        separator = ",";
    }
    return out;
}

}  // namespace vantor::cli
