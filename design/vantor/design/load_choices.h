// The loads the antenna is built with, each with its balun.
#pragma once

#include <array>
#include <optional>

namespace vantor {

// One row of the table of loads: the load resistor, the antenna's impedance
// at the feed it gives, and the balun ratio that brings that impedance to the
// 50 ohms of the feed cable (impedance = 50 x ratio).
struct LoadChoice {
    int load_ohms;
    int antenna_ohms;
    int balun_ratio;  // n : 1
};

// Impedance of the feed cable, ohms.
inline constexpr int kCableOhms = 50;

inline constexpr std::array<LoadChoice, 3> kLoadChoices{{
    {650, 600, 12},
    {500, 450, 9},
    {390, 300, 6},
}};

// The load the antenna is built with unless told otherwise.
inline constexpr int kDefaultLoadOhms = 650;

// The row for a load resistance, or nothing when no row has it.
//   650 -> {650, 600, 12}     600 -> nothing
constexpr std::optional<LoadChoice> FindLoadChoice(int load_ohms) {
    for (const LoadChoice& choice : kLoadChoices)
        if (choice.load_ohms == load_ohms) return choice;
    return std::nullopt;
}

}  // namespace vantor
