/*
 * Checks that two-port points answered through a cache equal, bit for bit, those of a run without
 * one, and that nec2c is started just for what the cache lacks. The fixture puts a logging script
 * ahead of the real solver in PATH, so a test counts runs by reading the log and then deleting it.
 * A test calls SolverRuns after each step it counts, and once after its preparation to throw the
 * earlier runs away. The last test needs the solver to be absent, so it does without the fixture,
 * which skips its tests where nec2c is not installed.
 */
#include "vantor/design/cached_two_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_environment.h"
#include "vantor/design/nec_model.h"
#include "vantor/dimensions.h"

namespace vantor::design {
namespace {
namespace fs = std::filesystem;
using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;

// nec2c behind a script that notes each run in a log, first in PATH.
struct CountedSolver : ::testing::Test {
    void SetUp() override {
        // The real solver must be looked up before PATH changes below; afterwards the search would
        // meet the script first, and the script would then start itself without end.
        const std::optional<fs::path> real = FindInPath("nec2c");
        if (!real) GTEST_SKIP() << "nec2c is not installed";
        // An output stream creates the file but not its directory, so the directory has to exist
        // first.
        fs::create_directories(bin());
        // The script appends its arguments as one line for each start, then exec replaces the
        // shell, so the real solver's output and exit status reach the caller unchanged.
        std::ofstream(bin() / "nec2c") << "#!/bin/sh\necho \"$*\" >> '" << log().string()
                                       << "'\nexec '" << real->string() << "' \"$@\"\n";
        fs::permissions(bin() / "nec2c", fs::perms::owner_all);
        path.emplace("PATH", bin().string() + ":" + std::getenv("PATH"));
    }

    fs::path bin() const { return scratch.Path() / "bin"; }
    fs::path log() const { return scratch.Path() / "runs.log"; }

    // The solver's runs since the last call, without its version query.
    int SolverRuns() {
        // With no run since the last call there is no log; the stream then fails to open, the loop
        // reads nothing and the count is 0.
        std::ifstream in(log());
        int runs = 0;
        for (std::string line; std::getline(in, line);) runs += line != "-v";
        in.close();
        // Deleting the log restarts the count, so each call reports just the runs made after the
        // one before it.
        fs::remove(log());
        return runs;
    }

    ScratchDirectory scratch;
    // Empty until SetUp has written the script, and still empty when the test is skipped. Declared
    // after scratch, it is destroyed first, before the directory that its PATH value names.
    std::optional<ScopedVariable> path;
};

NecModel Antenna() { return BuildAntennaModel(ComputeDimensions(7.1), {.load_ohms = 650}); }

SolverControl OnePerPart() {
    SolverControl control;
    // With one frequency in each part, the number of solver runs equals the number of frequencies
    // solved, which is what the counts in the tests rest on.
    control.frequencies_per_part = 1;
    return control;
}

bool SameBits(const std::vector<TwoPortPoint>& a, const std::vector<TwoPortPoint>& b) {
    if (a.size() != b.size()) return false;
    // Comparing the bit patterns is stricter than ==: it tells 0.0 from -0.0, and it lets a NaN
    // equal a NaN of the same bits.
    const auto bits = [](std::complex<double> z) {
        return std::pair(std::bit_cast<std::uint64_t>(z.real()),
                         std::bit_cast<std::uint64_t>(z.imag()));
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].frequency_mhz != b[i].frequency_mhz || bits(a[i].z11) != bits(b[i].z11) ||
            bits(a[i].z12) != bits(b[i].z12) || bits(a[i].z21) != bits(b[i].z21) ||
            bits(a[i].z22) != bits(b[i].z22))
            return false;
    return true;
}

TEST_F(CountedSolver, SolvesOnlyWhatTheCacheLacksAndGivesTheSameBits) {
    TwoPortCache cache(scratch.Path() / "cache");
    const std::vector<double> first = {7.1, 14.2};
    const std::vector<double> all = {3.5, 7.1, 10.1, 14.2};
    // The reference, solved without the cache. Its four runs are dropped by the call below so that
    // they don't enter the first count.
    const std::vector<TwoPortPoint> uncached = SolveTwoPort(Antenna(), all, OnePerPart());
    SolverRuns();

    SolveTwoPortCached(Antenna(), first, OnePerPart(), &cache);
    EXPECT_EQ(SolverRuns(), 2);
    std::vector<std::pair<int, int>> progress;
    SolverControl control = OnePerPart();
    control.progress = [&progress](int done, int total) { progress.emplace_back(done, total); };
    EXPECT_TRUE(SameBits(SolveTwoPortCached(Antenna(), all, control, &cache), uncached));
    EXPECT_EQ(SolverRuns(), 2) << "3.5 and 10.1 only";
    EXPECT_EQ(progress.front(), std::pair(2, 4)) << "the two held, at once";
    EXPECT_EQ(progress.back(), std::pair(4, 4));

    EXPECT_TRUE(SameBits(SolveTwoPortCached(Antenna(), all, OnePerPart(), &cache), uncached));
    EXPECT_EQ(SolverRuns(), 0);
}

// With parts given, a part that the cache holds only in part is solved
// whole, in its own company: the same bits as a run without the cache
// (over ground nec2c carries a little from one frequency to the next).
TEST_F(CountedSolver, SolvesAPartWholeWhenItLacksAPoint) {
    TwoPortCache cache(scratch.Path() / "cache");
    // The part sizes 4 and 1 split this list in order: the first four frequencies share a run and
    // 7.1 has its own.
    const std::vector<double> all = {20.59, 20.945, 21.3, 21.655, 7.1};
    SolverControl parts;
    parts.part_sizes = {4, 1};
    const std::vector<TwoPortPoint> uncached = SolveTwoPort(Antenna(), all, parts);
    SolverRuns();

    // Alone, 21.3 differs from its value third in its part; the cache now
    // holds those bits for it.
    SolveTwoPortCached(Antenna(), {21.3, 7.1}, OnePerPart(), &cache);
    EXPECT_EQ(SolverRuns(), 2);
    // The cache holds 21.3 and 7.1, each solved alone. The part of four lacks three points, so it
    // is solved whole; had the stored 21.3 been mixed in, its bits would differ from the
    // reference. The part with 7.1 alone is complete and needs no run.
    EXPECT_TRUE(SameBits(SolveTwoPortCached(Antenna(), all, parts, &cache), uncached));
    EXPECT_EQ(SolverRuns(), 1) << "the part of four, not 7.1";
}

TEST_F(CountedSolver, AnotherDeckOrAnotherSolverBuildSolvesAgain) {
    TwoPortCache cache(scratch.Path() / "cache");
    SolveTwoPortCached(Antenna(), {7.1}, OnePerPart(), &cache);
    SolverRuns();

    NecModel thicker = Antenna();
    // The radius is written into the deck, so doubling it must lead to another cache entry
    // although the frequency is the same.
    for (NecWire& wire : thicker.wires) wire.radius *= 2;
    SolveTwoPortCached(thicker, {7.1}, OnePerPart(), &cache);
    EXPECT_EQ(SolverRuns(), 1) << "another deck";

    NecModel other_load = Antenna();
    other_load.load->ohms = 390;
    SolveTwoPortCached(other_load, {7.1}, OnePerPart(), &cache);
    EXPECT_EQ(SolverRuns(), 0) << "the load is not part of the two-port";

    // The same version line from a file changed since: another build.
    const auto later = fs::last_write_time(bin() / "nec2c") + std::chrono::seconds(5);
    // Only the file's time moves, by 5 seconds, enough to show even where file times are kept in
    // whole seconds. The script's content and its version answer stay the same.
    fs::last_write_time(bin() / "nec2c", later);
    SolveTwoPortCached(Antenna(), {7.1}, OnePerPart(), &cache);
    EXPECT_EQ(SolverRuns(), 1) << "another solver";
}

// An entry solved without patterns does not answer a request for them, nor
// one that kept only the form a request for the whole patterns, nor one on
// a 10 degree grid a request on a 5 degree one; what an entry holds comes
// back bit for bit, and one with whole patterns answers for the form alone.
TEST_F(CountedSolver, KeepsPatternsApartByTheirGridAndWholeness) {
    TwoPortCache cache(scratch.Path() / "cache");
    const std::vector<double> frequencies = {7.1, 14.2};
    SolveTwoPortCached(Antenna(), frequencies, OnePerPart(), &cache);
    SolverRuns();

    using Radiation = std::vector<SolvedRadiation>;
    // Builds a control that asks for patterns and stores what comes back in the given vector. The
    // callback keeps a reference to that vector, so it must outlive the solve; at() throws should
    // an index fall outside it. The step and the flag are captured by value because they end with
    // this call.
    const auto with_step = [](int step, bool whole, Radiation& radiation) {
        SolverControl control = OnePerPart();
        control.pattern_step = [step](double) { return step; };
        control.whole_patterns = [whole](double) { return whole; };
        control.solved_radiation = [&radiation](std::size_t index, const SolvedRadiation& solved) {
            radiation.at(index) = solved;
        };
        return control;
    };
    // A separate vector for each request, so that what the cache gives back can be compared with
    // what the solver gave. The requests below depend on their order, as each finds the entries
    // left by those before it.
    Radiation forms(2), forms_back(2), whole(2), whole_back(2), forms_from_whole(2), finer(2);
    SolveTwoPortCached(Antenna(), frequencies, with_step(10, false, forms), &cache);
    EXPECT_EQ(SolverRuns(), 2) << "stored without patterns";
    SolveTwoPortCached(Antenna(), frequencies, with_step(10, false, forms_back), &cache);
    EXPECT_EQ(SolverRuns(), 0);
    SolveTwoPortCached(Antenna(), frequencies, with_step(10, true, whole), &cache);
    EXPECT_EQ(SolverRuns(), 2) << "stored with the form alone";
    SolveTwoPortCached(Antenna(), frequencies, with_step(10, true, whole_back), &cache);
    EXPECT_EQ(SolverRuns(), 0);
    SolveTwoPortCached(Antenna(), frequencies, with_step(10, false, forms_from_whole), &cache);
    EXPECT_EQ(SolverRuns(), 0) << "the whole patterns hold the form";
    SolveTwoPortCached(Antenna(), frequencies, with_step(5, true, finer), &cache);
    EXPECT_EQ(SolverRuns(), 2) << "stored on another grid";

    // Flattens the power form and both patterns into one list of bit patterns, so that a single
    // comparison covers the values and, through the list's length, the number of samples.
    const auto bits = [](const SolvedRadiation& radiation) {
        const RadiatedPowerForm& p = radiation.power;
        std::vector<std::uint64_t> all;
        for (const double v : {p.feed, p.load, p.cross.real(), p.cross.imag()})
            all.push_back(std::bit_cast<std::uint64_t>(v));
        for (const auto* pattern : {&radiation.patterns.feed, &radiation.patterns.load})
            for (const FarFieldSample& s : *pattern)
                for (const double v : {s.theta_deg, s.phi_deg, s.e_theta.real(), s.e_theta.imag(),
                                       s.e_phi.real(), s.e_phi.imag()})
                    all.push_back(std::bit_cast<std::uint64_t>(v));
        return all;
    };
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        // Two results that were never filled in would also compare equal below, so this first
        // shows that a form did arrive.
        EXPECT_GT(forms[i].power.feed, 0);
        EXPECT_TRUE(forms[i].patterns.feed.empty());
        EXPECT_EQ(bits(forms_back[i]), bits(forms[i]));
        // On the 10 degree grid 370 is 10 x 37 directions: 90 / 10 + 1 by 360 / 10 + 1. The 5
        // degree grid below gives 19 x 73 in the same way.
        EXPECT_EQ(whole[i].patterns.feed.size(), 370u);
        EXPECT_EQ(bits(whole_back[i]), bits(whole[i]));
        EXPECT_TRUE(forms_from_whole[i].patterns.feed.empty());
        EXPECT_EQ(bits(forms_from_whole[i]), bits(forms[i]));
        EXPECT_EQ(finer[i].patterns.feed.size(), 19u * 73u);
    }
}

TEST(SolveTwoPortCached, WithoutTheSolverSaysSoAsTheSolverDoes) {
    const ScratchDirectory empty;
    // PATH names just the empty scratch directory, so no nec2c can be found whether or not one is
    // installed.
    const ScopedVariable path("PATH", empty.Path().string());
    TwoPortCache cache(empty.Path() / "cache");
    EXPECT_FALSE(SolverIdentity());
    EXPECT_THROW(SolveTwoPortCached(Antenna(), {7.1}, {}, &cache), NecRunError);
}

}  // namespace
}  // namespace vantor::design
