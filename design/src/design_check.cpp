/*
 * Turns a typed frequency and a set of options into an antenna model ready for the solver, and
 * words the titles and descriptions of the results. PrepareCheck goes through its refusals in a
 * fixed order and stops at the first: overflow, no frequency, out of range, broken rules. Bad
 * options are thrown as exceptions instead, while a bad text comes back as a refusal. BestPair
 * draws the recommended load and balun from a finished study.
 */
#include "vantor/design/design_check.h"

#include <stdexcept>

#include "vantor/calculation.h"
#include "vantor/design/exports.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

GroundChoice GroundOfKey(std::string_view key) {
    const std::optional<GroundChoice> choice = FindGroundChoice(key);
    if (!choice) throw std::invalid_argument("unknown ground: " + std::string(key));
    return *choice;
}

}  // namespace

PreparedCheck PrepareCheck(std::string_view frequency_text, const CheckOptions& options) {
    // Wrong options are the caller's fault, whatever the text.
    const GroundChoice ground = GroundOfKey(options.ground_key);
    RequireTiltChoice(options.tilt_degrees);
    PreparedCheck check;
    const Calculation calculation = Calculate(frequency_text);
    if (calculation.kind == Calculation::Kind::kOverflow) {
        check.refusal = PreparedCheck::Refusal::kOverflow;
        return check;
    }
    // The negated comparison catches NaN as well as zero and negative values.
    if (!calculation.HasResult() || !(calculation.dimensions.F > 0)) {
        check.refusal = PreparedCheck::Refusal::kNoFrequency;
        return check;
    }
    // Set before the range test, so an out-of-range refusal still carries its dimensions.
    check.dimensions = calculation.dimensions;
    // Both limits are themselves allowed.
    if (!(check.dimensions.F >= kLowestCheckedMhz && check.dimensions.F <= kHighestCheckedMhz)) {
        check.refusal = PreparedCheck::Refusal::kOutOfRange;
        return check;
    }
    check.model = BuildAntennaModel(check.dimensions, {.wire_radius = options.wire_radius,
                                                       .tilt_degrees = options.tilt_degrees,
                                                       .load_ohms = options.load_ohms,
                                                       .ground = ground.ground});
    check.model.comments.push_back("Over " + GroundDescription(ground));
    check.broken_rules = CheckNecModel(check.model);
    // The model and the list of broken rules stay in the result, so the caller can tell what was
    // wrong.
    if (!check.broken_rules.empty()) check.refusal = PreparedCheck::Refusal::kBrokenRules;
    return check;
}

std::string CheckDescription(double lowest_mhz, const LoadAndBalun& pair,
                             std::string_view ground_key, int tilt_degrees) {
    RequireTiltChoice(tilt_degrees);
    std::string text = "Vantor antenna for " + FigureText(kFrequencyFigure, lowest_mhz) +
                       ", load " + DescribeLoadAndBalun(pair) + ", NEC-2 model (nec2c) over " +
                       GroundDescription(GroundOfKey(ground_key));
    // The tilt is named only when it differs from the usual one, so the usual description stays
    // short.
    if (tilt_degrees != vantor::kTiltDegrees)
        text += ", tilted " + std::to_string(tilt_degrees) + " degrees";
    return text;
}

std::string TouchstoneOfCheck(const SwrCurve& curve, double lowest_mhz, const LoadAndBalun& pair,
                              std::string_view ground_key, int tilt_degrees) {
    return FormatTouchstone(curve, pair.balun_ratio,
                            CheckDescription(lowest_mhz, pair, ground_key, tilt_degrees));
}

std::string CurveTitle(double lowest_mhz, const LoadAndBalun& pair, Language language) {
    if (language == Language::kFrench)
        return "Vantor pour " + FigureText(kFrequencyFigure, lowest_mhz, language) + ", charge " +
               DescribeLoadAndBalun(pair);
    return "Vantor antenna for " + FigureText(kFrequencyFigure, lowest_mhz) + ": load " +
           DescribeLoadAndBalun(pair);
}

// Nothing for a sweep of fewer than two points. Otherwise the front pair is the best of all, since
// BestPairForEachBalun keeps the search's order.
std::optional<PairFigures> BestPair(const DesignStudy& study) {
    if (study.sweep.size() < 2) return std::nullopt;
    const std::vector<PairFigures> best = BestPairForEachBalun(study.sweep);
    if (best.empty()) return std::nullopt;
    return best.front();
}

}  // namespace vantor::design
