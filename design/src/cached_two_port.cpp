/*
 * Puts a cache in front of the two-port solver, so that only points not yet held are solved.
 * SolverIdentity and TwoPortKey name what a result depends on: the solver program, the structure,
 * the two drives and the pattern step. SolveTwoPortCached looks up each frequency, reports the
 * held points through the caller's callbacks, solves the rest and stores them. Without a cache, an
 * identity or a load in the model, it passes the call straight to the solver.
 */
#include "vantor/design/cached_two_port.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "vantor/design/nec_deck.h"
#include "vantor/design/path_text.h"
#include "vantor/design/process.h"

namespace vantor::design {

namespace {

// The program file's size and time of change, which a new build changes;
// nothing when it cannot be read.
std::optional<std::string> FileStamp(const std::filesystem::path& program) {
#ifdef _WIN32
    // The overloads that take an error code report failure here instead of throwing.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(program, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(program, error);
    if (error) return std::nullopt;
    return "size " + std::to_string(size) + " modified " +
           std::to_string(modified.time_since_epoch().count());
#else
    // Kept as it was first written: the cache's entries carry it in their key.
    struct stat facts = {};
    if (::stat(program.c_str(), &facts) != 0) return std::nullopt;
    return "size " + std::to_string(facts.st_size) + " modified " +
           std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec);
#endif
}

}  // namespace

// Joins the version the program prints with its file's stamp, so a rebuilt program that prints the
// same version still gets a new identity. A program that is missing, fails or prints nothing gives
// no identity, and the caller then works without the cache.
std::optional<std::string> SolverIdentity() {
    const std::optional<std::filesystem::path> program = FindHelper(kSolverProgram);
    const std::optional<std::string> stamp = program ? FileStamp(*program) : std::nullopt;
    if (!stamp) return std::nullopt;
    // Must outlive the run and the reading of version.txt, which lies in it.
    const TempDirectory directory;
    const ProgramEnd end =
        RunProgram({{Utf8Text(*program), "-v"}, directory.Path(), "", "version.txt", "errors.txt"});
    const std::string version = LastLine(directory.Read("version.txt"));
    if (!end.found || end.exit_status != 0 || version.empty()) return std::nullopt;
    return version + "\n" + *stamp;
}

std::string TwoPortKey(const std::string& solver_identity, const NecModel& model,
                       int pattern_step) {
    NecModel open = model;
    // The resistor is taken out of the structure text, so its value there does not split the
    // cache; its place comes back through the cards below.
    open.load.reset();
    std::string key = solver_identity + "\n" + FormatNecStructure(open);
    if (model.load) {
        // One drive per port: source at the feed with the current printed at the load's place,
        // then the other way round.
        key += FormatSourceCard(model.feed) + FormatCurrentPrintCard(model.load->at);
        key += FormatSourceCard(model.load->at) + FormatCurrentPrintCard(model.feed);
    }
    // Added only when a pattern is asked for, so results with and without one lie under different
    // keys.
    if (pattern_step > 0) key += FormatPatternCardFor(model, pattern_step);
    return key;
}

std::vector<TwoPortPoint> SolveTwoPortCached(const NecModel& model,
                                             const std::vector<double>& frequencies,
                                             const SolverControl& control, TwoPortCache* cache) {
    // The solver's identity is asked only when there is a cache, since finding it runs the
    // program.
    const std::optional<std::string> identity = cache != nullptr ? SolverIdentity() : std::nullopt;
    if (!identity || !model.load) return SolveTwoPort(model, frequencies, control);
    const std::vector<int> steps = PatternSteps(frequencies, control);
    const auto wants_whole = [&](std::size_t i) {
        return steps[i] > 0 && KeepsWholePatterns(control, frequencies[i]);
    };
    std::map<int, std::string> keys;  // by pattern step
    for (const int step : steps)
        if (!keys.contains(step)) keys[step] = TwoPortKey(*identity, model, step);

    // 1. What the cache holds. With part sizes given, a part that lacks a
    // point goes to the solver whole, so that each point is solved in the
    // company its caller chose.
    std::vector<TwoPortEntry> entries(frequencies.size());
    std::vector<bool> found_at(frequencies.size(), false);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        std::optional<TwoPortEntry> found = cache->FindEntry(keys[steps[i]], frequencies[i]);
        // An entry that kept only the form does not answer for the whole
        // patterns.
        if (found && (!wants_whole(i) || !found->patterns.feed.empty())) {
            // The caller did not ask for whole patterns at this point, so those held are dropped.
            if (!wants_whole(i)) found->patterns = {};
            entries[i] = std::move(*found);
            found_at[i] = true;
        }
    }
    std::vector<std::size_t> missing_at;
    std::vector<std::size_t> missing_sizes;
    // Without part sizes each point is a part of its own, and only the points really missing are
    // solved.
    const std::vector<std::size_t> sizes = control.part_sizes.empty()
                                               ? std::vector<std::size_t>(frequencies.size(), 1)
                                               : control.part_sizes;
    // With five frequencies in parts of 2 and 3 and only index 3 not found, missing_at becomes 2,
    // 3, 4 and missing_sizes becomes 3: indices 2 and 4 are solved again although the cache had
    // them.
    for (std::size_t begin = 0, k = 0; k < sizes.size() && begin < frequencies.size(); ++k) {
        const std::size_t end = std::min(frequencies.size(), begin + sizes[k]);
        if (std::find(found_at.begin() + std::ptrdiff_t(begin),
                      found_at.begin() + std::ptrdiff_t(end),
                      false) != found_at.begin() + std::ptrdiff_t(end)) {
            for (std::size_t i = begin; i < end; ++i) missing_at.push_back(i);
            missing_sizes.push_back(end - begin);
        }
        begin = end;
    }
    std::vector<double> missing;
    for (const std::size_t i : missing_at) missing.push_back(frequencies[i]);
    const int total = static_cast<int>(frequencies.size());
    // Points found but due to be solved again are not counted as held, so each point is reported
    // once.
    const int held = total - static_cast<int>(missing.size());
    // missing_at is in ascending order, so one index j walking along it is enough to skip the
    // points still to be solved.
    if (control.solved || control.solved_radiation)
        for (std::size_t i = 0, j = 0; i < frequencies.size(); ++i) {
            if (j < missing_at.size() && missing_at[j] == i) {
                ++j;
                continue;
            }
            if (control.solved_radiation && steps[i] > 0)
                control.solved_radiation(i, {entries[i].power, entries[i].patterns});
            if (control.solved) control.solved(i, entries[i].point);
        }
    if (control.progress && held > 0) control.progress(held, total);
    const auto points_of = [&entries] {
        std::vector<TwoPortPoint> points;
        for (const TwoPortEntry& entry : entries) points.push_back(entry.point);
        return points;
    };
    if (missing.empty()) return points_of();

    // 2. The rest from the solver, stored as one batch.
    SolverControl rest = control;
    // The sizes now have to describe the shortened list, so the parts that were wholly found are
    // gone from them.
    if (!control.part_sizes.empty()) rest.part_sizes = missing_sizes;
    // Shifts the solver's count into the caller's: with 2 of 5 held, the first point solved is
    // reported as 3 of 5.
    if (control.progress)
        rest.progress = [&control, held, total](int done, int) {
            control.progress(held + done, total);
        };
    // The solver numbers the points of the shortened list; missing_at turns that number back into
    // the caller's index. These callbacks hold references to locals, so they must not be called
    // after this function returns.
    if (control.solved)
        rest.solved = [&control, &missing_at](std::size_t j, const TwoPortPoint& point) {
            control.solved(missing_at[j], point);
        };
    // What they radiate is kept for the store whoever else wants it.
    std::vector<std::optional<SolvedRadiation>> radiation(missing.size());
    rest.solved_radiation = [&](std::size_t j, const SolvedRadiation& solved_radiation) {
        radiation[j] = solved_radiation;
        if (control.solved_radiation) control.solved_radiation(missing_at[j], solved_radiation);
    };
    // If this throws, nothing has been stored yet.
    const std::vector<TwoPortPoint> solved = SolveTwoPort(model, missing, rest);
    // Entries are grouped because each step has its own key, and each group goes to the cache in
    // one call.
    std::map<int, std::vector<TwoPortEntry>> to_store;  // by pattern step
    for (std::size_t j = 0; j < solved.size(); ++j) {
        const std::size_t i = missing_at[j];
        entries[i].point = solved[j];
        if (radiation[j]) {
            entries[i].power = radiation[j]->power;
            entries[i].patterns = std::move(radiation[j]->patterns);
        }
        // An entry under a pattern's key always holds its form.
        if (steps[i] == 0 || radiation[j]) to_store[steps[i]].push_back(entries[i]);
    }
    for (const auto& [step, batch] : to_store) cache->Store(keys[step], batch);
    return points_of();
}

// Each copy of the returned solver shares ownership of the cache, which lives as long as the last
// of them. Without a default folder the plain solver is returned.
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
