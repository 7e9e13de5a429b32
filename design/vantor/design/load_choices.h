// The load resistor and the balun: the drawing's three pairs, or any other.
#pragma once

#include <optional>
#include <string>

#include "vantor/antenna_facts.h"

namespace vantor::design {

using vantor::kCableOhms;
using vantor::kDefaultLoadOhms;
using vantor::kLoadChoices;
using vantor::LoadChoice;

// The drawing's row for a load resistance, or nothing when no row has it.
//   650 -> {650, 600, 12}     600 -> nothing
constexpr std::optional<LoadChoice> FindLoadChoice(int load_ohms) {
    for (const LoadChoice& choice : kLoadChoices)
        if (choice.load_ohms == load_ohms) return choice;
    return std::nullopt;
}

// The loads and balun ratios a user may ask for.
inline constexpr double kLowestLoadOhms = 50.0;
inline constexpr double kHighestLoadOhms = 5000.0;
inline constexpr double kHighestBalunRatio = 1000.0;

// A load resistor with the balun that feeds the antenna: the VSWR is
// referred to the line impedance 50 ohms x ratio.
struct LoadAndBalun {
    double load_ohms;
    double balun_ratio;  // n : 1, above zero

    double LineOhms() const { return kCableOhms * balun_ratio; }
    friend bool operator==(const LoadAndBalun&, const LoadAndBalun&) = default;
};

// Why a load and balun cannot be used, with the figure at fault; each front
// end words it in its language.
struct PairProblem {
    enum class Kind {
        kNone,
        kLoadOutOfRange,   // `value` ohms is not from kLowestLoadOhms to kHighestLoadOhms
        kBalunOutOfRange,  // `value` is not above zero and at most kHighestBalunRatio
        kLoadNeedsBalun,   // `value` ohms is none of the drawing's loads: give its balun
    };
    Kind kind = Kind::kNone;
    double value = 0;

    friend bool operator==(const PairProblem&, const PairProblem&) = default;
};

// The pair for a load and an optional balun ratio:
//  - with a ratio, that pair (the load from 50 to 5000 ohms, the ratio above
//    zero and at most 1000);
//  - without, the drawing's balun for one of its three loads;
// otherwise nothing, with `problem` saying what is wrong.
//   (650, none) -> {650, 12}     (850, 18) -> {850, 18}
//   (850, none) -> nothing, {kLoadNeedsBalun, 850}
std::optional<LoadAndBalun> ChooseLoadAndBalun(double load_ohms, std::optional<double> balun_ratio,
                                               PairProblem& problem);

// "650 ohms, balun 12:1 (600 ohms)"; whole numbers without decimals.
std::string DescribeLoadAndBalun(const LoadAndBalun& pair);

}  // namespace vantor::design
