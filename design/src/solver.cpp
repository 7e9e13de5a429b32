#include "nec_solver.h"

#include <cmath>
#include <string>

#include "subprocess.h"
#include "vantor/nec_deck.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

constexpr const char* kSolver = "nec2c";
// Fixed names inside the run's own directory.
constexpr const char* kDeckName = "antenna.nec";
constexpr const char* kListingName = "antenna.out";
constexpr const char* kConsoleName = "console.txt";
constexpr const char* kErrorsName = "errors.txt";

// nec2c prints a frequency with 5 significant digits: its relative error is
// at most 5e-5.
constexpr double kPrintedFrequencyTolerance = 1e-4;

void CheckAgainstSweep(const std::vector<FeedImpedance>& listed, const NecSweep& sweep) {
    if (listed.size() != static_cast<std::size_t>(sweep.points))
        throw NecRunError("nec2c listed " + std::to_string(listed.size()) + " of the " +
                          std::to_string(sweep.points) + " frequencies");
    for (int i = 0; i < sweep.points; ++i) {
        const double wanted = sweep.Frequency(i);
        if (std::abs(listed[i].frequency_mhz - wanted) > kPrintedFrequencyTolerance * wanted)
            throw NecRunError("nec2c listed " + FormatPlain(listed[i].frequency_mhz, 6) +
                              " MHz where " + FormatPlain(wanted, 6) + " MHz was asked");
    }
}

}  // namespace

std::vector<FeedImpedance> SolveWithNec2c(const NecModel& model) {
    const TempDirectory directory;
    directory.Write(kDeckName, FormatNecDeck(model));
    const ProgramEnd end = RunProgram({{kSolver, "-i", kDeckName, "-o", kListingName},
                                       directory.Path(),
                                       "",
                                       kConsoleName,
                                       kErrorsName});
    if (!end.found) throw NecRunError("nec2c was not found in PATH (Debian package nec2c)");
    const std::string listing = directory.Read(kListingName);
    if (end.exit_status != 0) {
        const std::string errors = LastLine(directory.Read(kErrorsName));
        const std::string last = errors.empty() ? LastLine(listing) : errors;
        throw NecRunError("nec2c failed (exit status " + std::to_string(end.exit_status) + ")" +
                          (last.empty() ? "" : ": " + last));
    }
    std::vector<FeedImpedance> impedances;
    try {
        impedances = ParseFeedImpedances(listing);
    } catch (const NecOutputError& e) {
        throw NecRunError(std::string("cannot read nec2c's listing: ") + e.what());
    }
    CheckAgainstSweep(impedances, model.sweep);
    for (int i = 0; i < model.sweep.points; ++i)
        impedances[i].frequency_mhz = model.sweep.Frequency(i);
    return impedances;
}

}  // namespace vantor::cli
