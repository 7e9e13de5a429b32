#include "design_plan.h"

#include "cli_messages.h"
#include "cli_output.h"
#include "exit_status.h"
#include "vantor/design/reasons.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

// A band's name without its spaces: "40 m" and "40m" are the same band.
std::string Squeezed(std::string_view name) {
    std::string squeezed;
    for (const char c : name)
        if (c != ' ') squeezed += c;
    return squeezed;
}

// What the check is asked: --swr solves the bands of its region with their
// patterns, --best-load the sweep alone, --nec nothing.
CheckRequest CheckRequestOf(const Request& request) {
    const bool swr = request.mode == Request::Mode::kSwr;
    CheckRequest asked;
    asked.frequency_text = request.text;
    asked.load_text = request.load.value_or("");
    asked.balun_text = request.balun.value_or("");
    asked.power_text = request.power;
    asked.ground_key = request.ground_key;
    asked.tilt_degrees = request.tilt_degrees;
    asked.regions = swr ? std::vector<int>{request.region} : std::vector<int>{};
    asked.wire_radius = request.wire_radius;
    asked.use_cache = request.use_cache;
    asked.with_patterns = swr;
    return asked;
}

// Why the check was refused, on standard error; the exit status.
int Refuse(const Request& request, const CheckPlan& plan, Language language, std::ostream& err) {
    // A bad pair is a usage error; every broken rule has its own line.
    if (plan.refusal.kind != CheckRefusal::Kind::kModel) {
        err << "vantor-cli: "
            << DescribeCheckRefusal(plan.refusal, plan.check, request.text, language,
                                    BalunAdvice::kBalunOption)
            << '\n';
        return kExitUsage;
    }
    if (plan.check.refusal == PreparedCheck::Refusal::kBrokenRules) {
        for (const NecRuleBreach& breach : plan.check.broken_rules)
            err << "vantor-cli: " << DescribeBrokenRule(breach, language) << '\n';
    } else {
        err << "vantor-cli: "
            << DescribeRefusal(plan.check, EscapeForMessage(request.text), language) << '\n';
    }
    return kExitNoResult;
}

}  // namespace

DesignPlan PlanDesignCheck(const std::vector<std::string>& args, Language language,
                           std::ostream& err) {
    DesignPlan planned;
    planned.request = ReadRequest(args, language, err);
    if (!planned.request) {
        planned.status = kExitUsage;
        return planned;
    }
    const Request& request = *planned.request;
    planned.plan = PlanCheck(CheckRequestOf(request));
    if (!planned.plan.Ready()) {
        planned.status = Refuse(request, planned.plan, language, err);
        return planned;
    }
    if (request.pattern) {
        const NecSweep& sweep = planned.plan.check.model.sweep;
        const std::vector<AmateurBand> bands =
            BandsInRange(request.region, sweep.start_mhz, sweep.Last());
        if (!BandNamed(bands, request.pattern->band)) {
            std::string names;
            for (const AmateurBand& band : bands) names += (names.empty() ? "" : ", ") + band.name;
            err << "vantor-cli: "
                << Say(usage::kUnknownBand, language,
                       {EscapeForMessage(request.pattern->band), names})
                << Say(usage::kSeeHelp, language) << '\n';
            planned.status = kExitUsage;
        }
    }
    return planned;
}

// The band part named `name` among `bands`, or nothing.
std::optional<AmateurBand> BandNamed(const std::vector<AmateurBand>& bands, std::string_view name) {
    for (const AmateurBand& band : bands)
        if (Squeezed(band.name) == Squeezed(name)) return band;
    return std::nullopt;
}

}  // namespace vantor::cli
