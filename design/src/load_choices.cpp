#include "vantor/design/load_choices.h"

#include <cmath>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

constexpr int kDescriptionDigits = 6;

}  // namespace

std::optional<LoadAndBalun> ChooseLoadAndBalun(double load_ohms, std::optional<double> balun_ratio,
                                               std::string& why) {
    if (!(load_ohms >= kLowestLoadOhms && load_ohms <= kHighestLoadOhms)) {
        why = "the load must be from 50 to 5000 ohms";
        return std::nullopt;
    }
    if (balun_ratio) {
        if (!(*balun_ratio > 0 && *balun_ratio <= kHighestBalunRatio)) {
            why = "the balun ratio N (for N:1) must be above 0 and at most 1000";
            return std::nullopt;
        }
        return LoadAndBalun{load_ohms, *balun_ratio};
    }
    for (const LoadChoice& choice : kLoadChoices) {
        if (choice.load_ohms == load_ohms)
            return LoadAndBalun{load_ohms, static_cast<double>(choice.balun_ratio)};
    }
    why = "a load of " + FormatPlain(load_ohms, kDescriptionDigits) +
          " ohms needs its balun: give --balun N for N:1 (the drawing's loads 650, 500 and 390 "
          "ohms have 12:1, 9:1 and 6:1)";
    return std::nullopt;
}

std::string DescribeLoadAndBalun(const LoadAndBalun& pair) {
    return FormatPlain(pair.load_ohms, kDescriptionDigits) + " ohms, balun " +
           FormatPlain(pair.balun_ratio, kDescriptionDigits) + ":1 (" +
           FormatPlain(pair.LineOhms(), kDescriptionDigits) + " ohms)";
}

}  // namespace vantor::design
