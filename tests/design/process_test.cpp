#include "vantor/design/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "program_environment.h"

namespace vantor::design {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing_support::OwnFolder;
using testing_support::PathOfUtf8;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;
using testing_support::Utf8Text;

// A folder name that the ANSI code pages of most Windows systems cannot
// all write, and that UTF-8 writes in two bytes a letter.
const std::string kEloise = "\xC3\x89lo\xC3\xAFse";

// How POSIX reports a program ended by SIGTERM; the Windows back end gives
// a stopped program the same status.
constexpr int kStoppedStatus = 128 + 15;

// The command that runs process_helper with `arguments`: the helper found
// through PATH, as the runner finds nec2c. An ARM64 build tested under
// user-mode QEMU cannot start a program built for ARM64 by itself: there
// the helper runs through the emulator, by its full path.
std::vector<std::string> Helper(std::vector<std::string> arguments) {
#ifdef VANTOR_HELPER_EMULATOR
    arguments.insert(arguments.begin(),
                     {VANTOR_HELPER_EMULATOR, Utf8Text(OwnFolder() / "process_helper")});
#else
    arguments.insert(arguments.begin(), "process_helper");
#endif
    return arguments;
}

class Process : public testing::Test {
  protected:
    ProgramCall Call(std::vector<std::string> arguments, std::string input = "") const {
        return {Helper(std::move(arguments)), directory_.Path(), std::move(input), "out.txt",
                "errors.txt"};
    }
    std::string Output() const { return directory_.Read("out.txt"); }
    std::string Errors() const { return directory_.Read("errors.txt"); }

    const ScopedVariable path_{"PATH", Utf8Text(OwnFolder()) + testing_support::kPathSeparator +
                                           testing_support::Variable("PATH").value_or("")};
    const TempDirectory directory_;
};

// Every argument reaches the program as it was given: no shell splits or
// expands it, and on Windows the command line's quoting round-trips.
TEST_F(Process, PassesEachArgumentAsItIs) {
    const std::vector<std::string> arguments = {
        "plain",         "two words",    "",           "tab\there",  "quote\"inside",
        "\"quoted\"",    "back\\slash",  "trailing\\", "end \\\\",   "\\\"both\\\"",
        "$HOME * ; | &", "%PATH% ^ < >", kEloise,      "a\\\\\"b c",
    };
    std::vector<std::string> argv = {"args"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const ProgramEnd end = RunProgram(Call(argv));
    ASSERT_TRUE(end.found);
    EXPECT_EQ(end.exit_status, 0) << Errors();
    std::string expected;
    for (const std::string& argument : arguments) expected += argument + "\n";
    EXPECT_EQ(Output(), expected);
}

TEST_F(Process, ReportsHowTheProgramEnded) {
    const struct {
        std::vector<std::string> argv;
        bool found;
        int status;
    } cases[] = {
        {{"exit", "0"}, true, 0},
        {{"exit", "3"}, true, 3},
        {{"exit", "100"}, true, 100},
        {{"complain", "no such wire"}, true, 1},
    };
    for (const auto& c : cases) {
        const ProgramEnd end = RunProgram(Call(c.argv));
        EXPECT_EQ(end.found, c.found) << c.argv[0];
        EXPECT_EQ(end.exit_status, c.status) << c.argv[0];
    }
    EXPECT_EQ(LastLine(Errors()), "no such wire");

    const ProgramEnd missing = RunProgram(
        {{"vantor-no-such-program", "x"}, directory_.Path(), "", "out.txt", "errors.txt"});
    EXPECT_FALSE(missing.found);
    EXPECT_FALSE(FindProgram("vantor-no-such-program"));
}

// Standard input comes from the named file of the folder (the null device
// without one), output and errors go to theirs, and the program runs in
// the folder.
TEST_F(Process, RedirectsTheStandardFilesInsideItsFolder) {
    const std::string text = "line one\nline two\r\n\xC3\xA9\n";
    directory_.Write("in.txt", text);
    ASSERT_EQ(RunProgram(Call({"cat"}, "in.txt")).exit_status, 0) << Errors();
    EXPECT_EQ(Output(), text);

    ASSERT_EQ(RunProgram(Call({"cat"})).exit_status, 0) << Errors();
    EXPECT_EQ(Output(), "");

    ASSERT_EQ(RunProgram(Call({"folder"})).exit_status, 0) << Errors();
    EXPECT_TRUE(fs::equivalent(PathOfUtf8(LastLine(Output())), directory_.Path())) << Output();
}

// Stopping, by hand or by the destructor, ends the program at once.
TEST_F(Process, StopsAProgramThatIsStillRunning) {
    const Clock::time_point start = Clock::now();
    {
        RunningProgram program(Call({"sleep", "20000"}));
        ASSERT_TRUE(program.Found());
        EXPECT_FALSE(program.Poll());
        program.Stop();
        const std::optional<ProgramEnd> end = program.Poll();
        ASSERT_TRUE(end);
        EXPECT_TRUE(end->found);
        EXPECT_EQ(end->exit_status, kStoppedStatus);
    }
    {
        const RunningProgram left(Call({"sleep", "20000"}));
        ASSERT_TRUE(left.Found());
    }
    EXPECT_LT(Clock::now() - start, milliseconds(10000));
}

// A watcher of running programs wakes when one ends, not at its next look
// nor at the end of its timeout: that wake starts the runner's next part.
TEST_F(Process, WaitForAnEndWakesWhenAProgramEnds) {
    RunningProgram slow(
        {Helper({"sleep", "5000"}), directory_.Path(), "", "slow.txt", "slow-errors.txt"});
    RunningProgram quick(Call({"sleep", "200"}));
    ASSERT_TRUE(slow.Found() && quick.Found());
    RunningProgram* const both[] = {&slow, &quick};

    const Clock::time_point start = Clock::now();
    while (!quick.Poll()) WaitForAnEnd(both, milliseconds(3000));
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(150));
    EXPECT_LT(waited, milliseconds(1500));
    EXPECT_FALSE(slow.Poll());

    // With one ended already, no wait at all.
    const Clock::time_point again = Clock::now();
    WaitForAnEnd(both, milliseconds(3000));
    EXPECT_LT(Clock::now() - again, milliseconds(500));
}

// A user's folder named with letters beyond ASCII: the temporary folder
// made under it, the program found in it through PATH and run in it.
TEST(ProcessUnderAFolderNamedEloise, MakesFindsAndRuns) {
    const ScratchDirectory scratch;
    const fs::path home = scratch.Path() / PathOfUtf8(kEloise);
    fs::create_directories(home / "bin");
    const fs::path helper =
        OwnFolder() / ("process_helper" + std::string(testing_support::kProgramSuffix));
    fs::copy_file(helper, home / "bin" / helper.filename());
    const ScopedVariable temp(testing_support::kTempVariable, Utf8Text(home));
    const ScopedVariable path("PATH", Utf8Text(home / "bin"));

    const std::optional<fs::path> found = FindProgram("process_helper");
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::equivalent(*found, home / "bin" / helper.filename()));

    const TempDirectory directory;
    EXPECT_TRUE(fs::equivalent(directory.Path().parent_path(), home)) << directory.Path();
    directory.Write(kEloise + ".txt", kEloise);
    EXPECT_EQ(directory.Read(kEloise + ".txt"), kEloise);

    const ProgramEnd end = RunProgram(
        {Helper({"folder"}), directory.Path(), kEloise + ".txt", kEloise + ".out", "errors.txt"});
    ASSERT_TRUE(end.found);
    EXPECT_EQ(end.exit_status, 0) << directory.Read("errors.txt");
    EXPECT_TRUE(
        fs::equivalent(PathOfUtf8(LastLine(directory.Read(kEloise + ".out"))), directory.Path()));
}

// The design check's helpers (nec2c, gnuplot): on Windows the one beside the
// running program comes before PATH's, as nec2c.exe beside vantor-cli.exe;
// elsewhere PATH alone.
TEST(FindHelper, LooksBesideTheProgramFirstOnWindowsOnly) {
    const ScratchDirectory scratch;
    const fs::path helper =
        OwnFolder() / ("process_helper" + std::string(testing_support::kProgramSuffix));
    fs::create_directories(scratch.Path() / "bin");
    fs::copy_file(helper, scratch.Path() / "bin" / helper.filename());
    {
        const ScopedVariable path("PATH", Utf8Text(scratch.Path() / "bin"));
        const std::optional<fs::path> found = FindHelper("process_helper");
        ASSERT_TRUE(found);
#ifdef _WIN32
        EXPECT_TRUE(fs::equivalent(*found, helper)) << Utf8Text(*found);
#else
        EXPECT_TRUE(fs::equivalent(*found, scratch.Path() / "bin" / helper.filename()))
            << found->string();
#endif
    }
    const ScopedVariable empty("PATH", Utf8Text(scratch.Path() / "nothing"));
#ifdef _WIN32
    EXPECT_TRUE(FindHelper("process_helper"));
#else
    EXPECT_FALSE(FindHelper("process_helper"));
#endif
    EXPECT_FALSE(FindHelper("vantor-no-such-program"));
}

}  // namespace
}  // namespace vantor::design
