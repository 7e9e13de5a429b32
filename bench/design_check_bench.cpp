// The design check as the window runs it, timed through the library: how
// long until a whole curve exists (the first delivery of the study so far),
// and until the check is done. bench/design_check_bench.sh runs it beside
// its peer, one nec2c process on the loaded deck, which `peer-deck` writes;
// both solve the patterns the power budget and the bands' gains need.
//
//   design_check_bench check TEXT [cache]   prints "first_curve_s full_s"
//   design_check_bench peer-deck TEXT       prints the peer's deck
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "vantor/design/cached_two_port.h"
#include "vantor/design/design_check.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/partial_study.h"
#include "vantor/design/study.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace vantor::design;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int Check(const PreparedCheck& check, bool cached) {
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> first_curve;
    SolverControl control;
    AskStudyPatterns(control, check.model, kRegions);
    SolveDesignStudy(check.model, kRegions, control, cached ? SolverWithUserCache() : SolveTwoPort,
                     [&first_curve](const PartialStudy&) {
                         if (!first_curve) first_curve = Clock::now();
                     });
    const Clock::time_point end = Clock::now();
    std::printf("%.4f %.4f\n", Seconds(first_curve.value_or(end) - start), Seconds(end - start));
    return 0;
}

// The loaded antenna's own deck, its sweep card replaced by one card per
// frequency of the check, each with the pattern the check asks there (which
// runs the solution): what a user would run by hand for the same figures.
int PeerDeck(const PreparedCheck& check) {
    NecModel model = check.model;
    std::string deck = FormatNecDeck(model);
    const std::size_t sweep_card = deck.rfind("\nFR ");
    deck.erase(sweep_card + 1);
    const auto step = StudyPatternSteps(model, kRegions);
    for (const double f : StudyFrequencies(model, kRegions))
        deck += FormatFrequencyCard(f) + FormatPatternCardFor(model, step(f));
    std::cout << deck << "EN\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: design_check_bench check TEXT [cache] | peer-deck TEXT\n";
        return 2;
    }
    const PreparedCheck check = PrepareCheck(argv[2]);
    if (!check.Ready()) {
        std::cerr << "no check for " << argv[2] << "\n";
        return 1;
    }
    if (std::strcmp(argv[1], "peer-deck") == 0) return PeerDeck(check);
    return Check(check, argc > 3 && std::strcmp(argv[3], "cache") == 0);
}
