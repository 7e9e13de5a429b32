#include "vantor/design/design_check.h"

#include "vantor/calculation.h"
#include "vantor/design/exports.h"
#include "vantor/plain_number.h"

namespace vantor::design {

PreparedCheck PrepareCheck(std::string_view frequency_text, const CheckOptions& options) {
    PreparedCheck check;
    const Calculation calculation = Calculate(frequency_text);
    if (calculation.kind == Calculation::Kind::kOverflow) {
        check.refusal = PreparedCheck::Refusal::kOverflow;
        return check;
    }
    if (!calculation.HasResult() || !(calculation.dimensions.F > 0)) {
        check.refusal = PreparedCheck::Refusal::kNoFrequency;
        return check;
    }
    check.dimensions = calculation.dimensions;
    if (!(check.dimensions.F >= kLowestCheckedMhz && check.dimensions.F <= kHighestCheckedMhz)) {
        check.refusal = PreparedCheck::Refusal::kOutOfRange;
        return check;
    }
    check.model = BuildAntennaModel(
        check.dimensions, {.wire_radius = options.wire_radius, .load_ohms = options.load_ohms});
    check.broken_rules = CheckNecModel(check.model);
    if (!check.broken_rules.empty()) check.refusal = PreparedCheck::Refusal::kBrokenRules;
    return check;
}

std::string GroundDescription(const NecGround& ground) {
    return "average ground (relative permittivity " + FormatPlain(ground.relative_permittivity, 6) +
           ", " + FormatPlain(ground.conductivity, 6) + " S/m)";
}

std::string CheckDescription(double lowest_mhz, const LoadAndBalun& pair) {
    return "Vantor antenna for " + FigureText(kFrequencyFigure, lowest_mhz) + ", load " +
           DescribeLoadAndBalun(pair) + ", NEC-2 model (nec2c) over " + GroundDescription();
}

std::string TouchstoneOfCheck(const SwrCurve& curve, double lowest_mhz, const LoadAndBalun& pair) {
    return FormatTouchstone(curve, pair.balun_ratio, CheckDescription(lowest_mhz, pair));
}

std::string CurveTitle(double lowest_mhz, const LoadAndBalun& pair, Language language) {
    if (language == Language::kFrench)
        return "Vantor pour " + FigureText(kFrequencyFigure, lowest_mhz, language) + ", charge " +
               DescribeLoadAndBalun(pair);
    return "Vantor antenna for " + FigureText(kFrequencyFigure, lowest_mhz) + ": load " +
           DescribeLoadAndBalun(pair);
}

std::optional<PairFigures> BestPair(const DesignStudy& study) {
    if (study.sweep.size() < 2) return std::nullopt;
    const std::vector<PairFigures> best = BestPairForEachBalun(study.sweep);
    if (best.empty()) return std::nullopt;
    return best.front();
}

}  // namespace vantor::design
