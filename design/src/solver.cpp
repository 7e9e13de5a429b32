#include "vantor/design/solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "vantor/design/far_field.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/path_text.h"
#include "vantor/design/pattern_grid.h"
#include "vantor/design/process.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

// Fixed names inside each part's own directory.
constexpr const char* kDeckName = "antenna.nec";
constexpr const char* kListingName = "antenna.out";
constexpr const char* kConsoleName = "console.txt";
constexpr const char* kErrorsName = "errors.txt";

// The longest wait for a part to end before the cancel flag is read again.
constexpr std::chrono::milliseconds kCancelInterval{20};

// nec2c prints a frequency with 5 significant digits: its relative error is
// at most 5e-5.
constexpr double kPrintedFrequencyTolerance = 1e-4;

// Two solutions per frequency: the source on the feed, then on the load.
constexpr std::size_t kSolutionsPerFrequency = 2;

// One part of the work: a few frequencies, one nec2c process.
struct Part {
    std::size_t begin;
    std::size_t end;
    std::unique_ptr<TempDirectory> directory;
    std::unique_ptr<RunningProgram> program;
};

// The load comes out of the deck; its place is the second port. A pattern
// request (RP) runs the solution as XQ would, and lists the same currents
// before its pattern.
std::string DeckOf(const NecModel& model, const std::vector<double>& frequencies,
                   const std::vector<int>& steps, std::size_t begin, std::size_t end) {
    NecModel open = model;
    open.load.reset();
    const NecSegment feed = model.feed;
    const NecSegment load = model.load->at;
    std::string deck = FormatNecStructure(open);
    for (std::size_t i = begin; i < end; ++i) {
        const std::string run = steps[i] > 0 ? FormatPatternCardFor(model, steps[i]) : "XQ\n";
        deck += FormatFrequencyCard(frequencies[i]);
        deck += FormatSourceCard(feed) + FormatCurrentPrintCard(load) + run;
        deck += FormatSourceCard(load) + FormatCurrentPrintCard(feed) + run;
    }
    return deck + "EN\n";
}

void CheckFrequency(double listed, double wanted) {
    if (std::abs(listed - wanted) > kPrintedFrequencyTolerance * wanted)
        throw NecRunError("nec2c listed " + FormatPlain(listed, 6) + " MHz where " +
                          FormatPlain(wanted, 6) + " MHz was asked");
}

// The solutions of a finished part, checked against what it asked, each
// pattern on the whole turn of phi.
std::vector<NecSolution> ReadPart(const NecModel& model, const Part& part, const ProgramEnd& end,
                                  const std::vector<double>& frequencies,
                                  const std::vector<int>& steps) {
    if (!end.found) throw NecRunError(NecRunError::Kind::kNotFound, kSolverMissing.english, 0, "");
    const std::string listing = part.directory->Read(kListingName);
    if (end.exit_status != 0) {
        const std::string errors = LastLine(part.directory->Read(kErrorsName));
        const std::string last = errors.empty() ? LastLine(listing) : errors;
        throw NecRunError(NecRunError::Kind::kFailed,
                          "nec2c failed (exit status " + std::to_string(end.exit_status) + ")" +
                              (last.empty() ? "" : ": " + last),
                          end.exit_status, last);
    }
    std::vector<NecSolution> solutions;
    try {
        solutions = ParseNecSolutions(listing);
    } catch (const NecOutputError& e) {
        throw NecRunError(std::string("cannot read nec2c's listing: ") + e.what());
    }
    const std::size_t wanted = (part.end - part.begin) * kSolutionsPerFrequency;
    if (solutions.size() != wanted)
        throw NecRunError("nec2c listed " + std::to_string(solutions.size()) + " of the " +
                          std::to_string(wanted) + " solutions");
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const std::size_t at = part.begin + i / kSolutionsPerFrequency;
        CheckFrequency(solutions[i].frequency_mhz, frequencies[at]);
        // The grid of the card that DeckOf wrote (FormatPatternCardFor).
        const std::optional<PatternGrid> grid =
            steps[at] > 0 ? std::optional(PatternGridFor(model, steps[at])) : std::nullopt;
        const std::size_t asked = grid ? grid->Size() : 0;
        if (solutions[i].far_field.size() != asked)
            throw NecRunError("nec2c listed " + std::to_string(solutions[i].far_field.size()) +
                              " directions of a pattern of " + std::to_string(asked));
        // What leaves the runner is the whole turn, whatever was solved.
        if (grid && grid->HalfTurn())
            solutions[i].far_field = MirrorToWholeTurn(solutions[i].far_field);
    }
    return solutions;
}

std::complex<double> CurrentAt(const NecSolution& solution, int tag) {
    for (const SegmentCurrent& row : solution.currents)
        if (row.tag == tag) return row.current;
    throw NecRunError("nec2c's listing lacks the current on wire " + std::to_string(tag));
}

// The solution's field for 1 V at its source (written 1 V, listed as read).
std::vector<FarFieldSample> FieldPerVolt(const NecSolution& solution) {
    std::vector<FarFieldSample> field = solution.far_field;
    for (FarFieldSample& sample : field) {
        sample.e_theta /= solution.voltage;
        sample.e_phi /= solution.voltage;
    }
    return field;
}

// Runs the parts, `workers` at a time, and hands each finished part's
// solutions to `take` (in the order the parts finish).
template <typename Take>
void RunParts(const NecModel& model, const std::vector<double>& frequencies,
              const SolverControl& control, Take take) {
    for (double f : frequencies)
        if (!(f > 0) || !std::isfinite(f))
            throw std::invalid_argument("the frequencies must be above zero");
    const std::size_t per_part =
        static_cast<std::size_t>(std::max(1, control.frequencies_per_part));
    const std::size_t workers = static_cast<std::size_t>(std::max(1, control.workers));
    const std::vector<int> steps = PatternSteps(frequencies, control);
    const auto cancelled = [&control] {
        return control.cancel != nullptr && control.cancel->IsCancelled();
    };

    std::size_t sizes_total = 0;
    for (const std::size_t size : control.part_sizes) {
        if (size == 0) throw std::invalid_argument("a part holds one frequency or more");
        sizes_total += size;
    }
    if (!control.part_sizes.empty() && sizes_total != frequencies.size())
        throw std::invalid_argument("the parts' sizes must add up to the count of frequencies");
    std::size_t part_index = 0;
    const auto part_end = [&](std::size_t begin) {
        if (control.part_sizes.empty()) return std::min(frequencies.size(), begin + per_part);
        return begin + control.part_sizes[part_index++];
    };

    // Looked for once, beside the program first on Windows (FindHelper);
    // when it is nowhere, the first part finds nothing and says so.
    const std::optional<std::filesystem::path> solver = FindHelper(kSolverProgram);
    const std::string solver_file = solver ? Utf8Text(*solver) : std::string(kSolverProgram);

    std::vector<Part> running;
    std::size_t next = 0;
    int done = 0;
    const int total = static_cast<int>(frequencies.size());
    const auto start_parts = [&] {
        while (running.size() < workers && next < frequencies.size()) {
            Part part{next, part_end(next), nullptr, nullptr};
            part.directory = std::make_unique<TempDirectory>();
            part.directory->Write(kDeckName,
                                  DeckOf(model, frequencies, steps, part.begin, part.end));
            part.program = std::make_unique<RunningProgram>(
                ProgramCall{{solver_file, "-i", kDeckName, "-o", kListingName},
                            part.directory->Path(),
                            "",
                            kConsoleName,
                            kErrorsName});
            next = part.end;
            running.push_back(std::move(part));
        }
    };
    while (next < frequencies.size() || !running.empty()) {
        if (cancelled()) throw SolverCancelled();  // the parts stop and go with `running`
        start_parts();
        // 1. The parts that have ended leave `running`.
        std::vector<std::pair<Part, ProgramEnd>> ended;
        for (auto it = running.begin(); it != running.end();) {
            if (const std::optional<ProgramEnd> end = it->program->Poll()) {
                ended.emplace_back(std::move(*it), *end);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        if (ended.empty()) {
            std::vector<RunningProgram*> programs;
            for (const Part& part : running) programs.push_back(part.program.get());
            WaitForAnEnd(programs, kCancelInterval);
            continue;
        }
        // 2. Their places go to the next parts before their listings are
        // read, so that no core waits for the reading and the callbacks.
        if (!cancelled()) start_parts();
        // 3. Their solutions.
        for (const auto& [part, end] : ended) {
            take(part.begin, ReadPart(model, part, end, frequencies, steps));
            done += static_cast<int>(part.end - part.begin);
            if (control.progress) control.progress(done, total);
        }
    }
}

}  // namespace

std::vector<int> PatternSteps(const std::vector<double>& frequencies,
                              const SolverControl& control) {
    std::vector<int> steps(frequencies.size(), 0);
    if (!control.pattern_step) return steps;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        steps[i] = control.pattern_step(frequencies[i]);
        if (steps[i] < 0 || (steps[i] > 0 && 90 % steps[i] != 0))
            throw std::invalid_argument("a pattern's step must divide 90 degrees");
    }
    return steps;
}

bool KeepsWholePatterns(const SolverControl& control, double mhz) {
    return !control.whole_patterns || control.whole_patterns(mhz);
}

std::vector<TwoPortPoint> SolveTwoPort(const NecModel& model,
                                       const std::vector<double>& frequencies,
                                       const SolverControl& control) {
    if (!model.load) throw std::invalid_argument("the two-port view needs the load's place");
    const int feed_tag = model.feed.tag;
    const int load_tag = model.load->at.tag;
    if (feed_tag == load_tag)
        throw std::invalid_argument("the two-port view needs the feed and the load on two wires");
    std::vector<TwoPortPoint> points(frequencies.size());
    RunParts(
        model, frequencies, control,
        [&](std::size_t begin, const std::vector<NecSolution>& solutions) {
            for (std::size_t i = 0; i + 1 < solutions.size(); i += 2) {
                // The source's current over its voltage (1 V as written,
                // read back as listed).
                const NecSolution& on_feed = solutions[i];
                const NecSolution& on_load = solutions[i + 1];
                const std::complex<double> y11 = on_feed.current / on_feed.voltage;
                const std::complex<double> y21 = CurrentAt(on_feed, load_tag) / on_feed.voltage;
                const std::complex<double> y12 = CurrentAt(on_load, feed_tag) / on_load.voltage;
                const std::complex<double> y22 = on_load.current / on_load.voltage;
                const std::size_t at = begin + i / 2;
                points[at] = TwoPortFromAdmittances(frequencies[at], y11, y12, y21, y22);
                if (control.solved_radiation && !on_feed.far_field.empty()) {
                    SolvedRadiation radiation;
                    TwoPortPatterns patterns{FieldPerVolt(on_feed), FieldPerVolt(on_load)};
                    radiation.power = RadiatedPowerFormOf(patterns);
                    if (KeepsWholePatterns(control, frequencies[at]))
                        radiation.patterns = std::move(patterns);
                    control.solved_radiation(at, radiation);
                }
                if (control.solved) control.solved(at, points[at]);
            }
        });
    return points;
}

}  // namespace vantor::design
