/*
 * Settles a load and its balun ratio as a pair and words that pair as text.
 */
#include "vantor/design/load_choices.h"

#include <cmath>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

constexpr int kDescriptionDigits = 6;

}  // namespace

// On failure the result is empty and `problem` holds the reason and the offending value; on
// success `problem` is left untouched.
std::optional<LoadAndBalun> ChooseLoadAndBalun(double load_ohms, std::optional<double> balun_ratio,
                                               PairProblem& problem) {
    using Kind = PairProblem::Kind;
    // Written as a negated range so that NaN fails as well.
    if (!(load_ohms >= kLowestLoadOhms && load_ohms <= kHighestLoadOhms)) {
        problem = {Kind::kLoadOutOfRange, load_ohms};
        return std::nullopt;
    }
    // A ratio that is given takes precedence over the table, even for a listed load.
    if (balun_ratio) {
        if (!(*balun_ratio > 0 && *balun_ratio <= kHighestBalunRatio)) {
            problem = {Kind::kBalunOutOfRange, *balun_ratio};
            return std::nullopt;
        }
        return LoadAndBalun{load_ohms, *balun_ratio};
    }
    for (const LoadChoice& choice : kLoadChoices) {
        // The match is exact: a load even slightly off a listed one needs its own ratio.
        if (choice.load_ohms == load_ohms)
            return LoadAndBalun{load_ohms, static_cast<double>(choice.balun_ratio)};
    }
    problem = {Kind::kLoadNeedsBalun, load_ohms};
    return std::nullopt;
}

std::string DescribeLoadAndBalun(const LoadAndBalun& pair) {
    return FormatPlain(pair.load_ohms, kDescriptionDigits) + " ohms, balun " +
           FormatPlain(pair.balun_ratio, kDescriptionDigits) + ":1 (" +
           FormatPlain(pair.LineOhms(), kDescriptionDigits) + " ohms)";
}

}  // namespace vantor::design
