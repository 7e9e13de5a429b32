#include "vantor/design/cached_two_port.h"

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>

#include "vantor/design/nec_deck.h"
#include "vantor/design/process.h"

namespace vantor::design {

std::optional<std::string> SolverIdentity() {
    const std::optional<std::filesystem::path> program = FindProgram("nec2c");
    struct stat facts = {};
    if (!program || ::stat(program->c_str(), &facts) != 0) return std::nullopt;
    const TempDirectory directory;
    const ProgramEnd end =
        RunProgram({{program->string(), "-v"}, directory.Path(), "", "version.txt", "errors.txt"});
    const std::string version = LastLine(directory.Read("version.txt"));
    if (!end.found || end.exit_status != 0 || version.empty()) return std::nullopt;
    return version + "\nsize " + std::to_string(facts.st_size) + " modified " +
           std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec);
}

std::string TwoPortKey(const std::string& solver_identity, const NecModel& model) {
    NecModel open = model;
    open.load.reset();
    std::string key = solver_identity + "\n" + FormatNecStructure(open);
    if (model.load) {
        key += FormatSourceCard(model.feed) + FormatCurrentPrintCard(model.load->at);
        key += FormatSourceCard(model.load->at) + FormatCurrentPrintCard(model.feed);
    }
    return key;
}

std::vector<TwoPortPoint> SolveTwoPortCached(const NecModel& model,
                                             const std::vector<double>& frequencies,
                                             const SolverControl& control, TwoPortCache* cache) {
    const std::optional<std::string> identity = cache != nullptr ? SolverIdentity() : std::nullopt;
    if (!identity || !model.load) return SolveTwoPort(model, frequencies, control);
    const std::string key = TwoPortKey(*identity, model);

    // 1. What the cache holds.
    std::vector<TwoPortPoint> points(frequencies.size());
    std::vector<std::size_t> missing_at;
    std::vector<double> missing;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (std::optional<TwoPortPoint> found = cache->Find(key, frequencies[i])) {
            points[i] = *found;
        } else {
            missing_at.push_back(i);
            missing.push_back(frequencies[i]);
        }
    }
    const int total = static_cast<int>(frequencies.size());
    const int held = total - static_cast<int>(missing.size());
    if (control.progress && held > 0) control.progress(held, total);
    if (missing.empty()) return points;

    // 2. The rest from the solver, stored as one batch.
    SolverControl rest = control;
    if (control.progress)
        rest.progress = [&control, held, total](int done, int) {
            control.progress(held + done, total);
        };
    const std::vector<TwoPortPoint> solved = SolveTwoPort(model, missing, rest);
    for (std::size_t j = 0; j < solved.size(); ++j) points[missing_at[j]] = solved[j];
    cache->Store(key, solved);
    return points;
}

TwoPortSolver SolverWithUserCache() {
    const std::optional<std::filesystem::path> folder = TwoPortCache::DefaultFolder();
    if (!folder) return SolveTwoPort;
    auto cache = std::make_shared<TwoPortCache>(*folder);
    return [cache](const NecModel& model, const std::vector<double>& frequencies,
                   const SolverControl& control) {
        return SolveTwoPortCached(model, frequencies, control, cache.get());
    };
}

}  // namespace vantor::design
