/*
 * Solves a model with nec2c directly, as one deck in one run, and gives the feed impedance at each
 * frequency. SolveDirect writes the deck, Nec2cListing runs the solver in a temporary directory
 * and returns its listing, and the parsed solutions are matched to the frequencies by position.
 */
#include "direct_run.h"

#include <optional>
#include <string>

#include "vantor/design/nec_deck.h"
#include "vantor/design/nec_output.h"
#include "vantor/design/process.h"
#include "vantor/design/solver.h"

namespace vantor::design {

std::string Nec2cListing(const std::string& deck) {
    const TempDirectory directory;
    directory.Write("antenna.nec", deck);
    const ProgramEnd end = RunProgram({{"nec2c", "-i", "antenna.nec", "-o", "antenna.out"},
                                       directory.Path(),
                                       "",
                                       "console.txt",
                                       "errors.txt"});
    // Checked before the exit status, which tells nothing when no program was started.
    if (!end.found) throw NecRunError(kSolverMissing.english);
    if (end.exit_status != 0)
        throw NecRunError("nec2c failed: " + LastLine(directory.Read("errors.txt")));
    return directory.Read("antenna.out");
}

std::vector<testing_support::FeedImpedance> SolveDirect(const NecModel& model,
                                                        const std::vector<double>& frequencies) {
    std::string deck = FormatNecStructure(model) + FormatSourceCard(model.feed) +
                       FormatCurrentPrintCard(std::nullopt);
    // The structure stands once at the top; each frequency adds its own card and an XQ that runs
    // it.
    for (double f : frequencies) deck += FormatFrequencyCard(f) + "XQ\n";
    deck += "EN\n";
    const std::vector<NecSolution> solutions = ParseNecSolutions(Nec2cListing(deck));
    // The loop below pairs by position, so a missing solution would shift impedances to wrong
    // frequencies.
    if (solutions.size() != frequencies.size())
        throw NecRunError("nec2c listed " + std::to_string(solutions.size()) + " solutions");
    std::vector<testing_support::FeedImpedance> impedances;
    for (std::size_t i = 0; i < solutions.size(); ++i)
        impedances.push_back({frequencies[i], solutions[i].impedance});
    return impedances;
}

std::vector<testing_support::FeedImpedance> SolveDirect(const NecModel& model) {
    return SolveDirect(model, model.sweep.Frequencies());
}

}  // namespace vantor::design
