// Running helper programs (the NEC-2 solver, the plotter) safely: in a
// temporary directory of their own, from an argument vector, never through a
// shell. This is the one place that starts processes: process_posix.cpp
// (mkdtemp, posix_spawn, waitpid, kill) or process_win32.cpp (CreateProcessW
// with UTF-16 paths, each program in a job object that ends it when the job's
// handle closes, so none outlives a cancel or a crash of the caller).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor::design {

// A fresh directory under $TMPDIR (or /tmp; on Windows GetTempPathW's folder,
// from %TMP% or %TEMP%), removed with everything in it when the object goes.
class TempDirectory {
  public:
    TempDirectory();  // throws std::runtime_error when it cannot be made
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `text` into the file `name` of the directory.
    void Write(const std::string& name, const std::string& text) const;
    // The whole content of the file `name`; empty when it does not exist.
    std::string Read(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// One run of a program. Names of files are inside `directory`, which is
// also the program's working directory; an empty input name reads /dev/null
// (NUL). Texts are UTF-8; on Windows the arguments are quoted for the
// program's own command-line parsing, and no shell is involved.
struct ProgramCall {
    std::vector<std::string> argv;  // argv[0] is looked up in PATH
    std::filesystem::path directory;
    std::string input_name;
    std::string output_name;
    std::string error_name;
};

// How a run ended.
struct ProgramEnd {
    bool found;       // false when argv[0] is not in PATH (nothing ran)
    int exit_status;  // the exit status, or 128 + signal number (143 when stopped)
};

// The last non-blank line of a program's output, without its indent, where
// nec2c and gnuplot leave their error messages; empty for a blank text.
std::string LastLine(const std::string& text);

// The program file that `name` stands for: itself when it holds a '/' (on
// Windows also '\\' or ':'), otherwise the first executable regular file of
// that name in a PATH folder (an empty entry being the working folder, as the
// shell has it; Windows skips empty entries and adds ".exe" to a name without
// an extension), made absolute; nothing when there is none.
std::optional<std::filesystem::path> FindProgram(const std::string& name);

// A helper of the design check (nec2c, gnuplot). On Windows, first `name`
// (".exe" added as FindProgram adds it) in the running program's own folder,
// where Vantor's zip and installer put nec2c.exe beside vantor-cli.exe, as
// Windows itself looks in a program's folder first; then FindProgram(name).
// Elsewhere FindProgram(name) alone: a Linux system installs its helpers in
// PATH.
std::optional<std::filesystem::path> FindHelper(const std::string& name);

// Runs the program (looked up in PATH) and waits for it. Throws
// std::runtime_error when it cannot be started for any other reason than
// not being found.
ProgramEnd RunProgram(const ProgramCall& call);

// A program started and not yet waited for, so that the caller can watch
// several at once and stop them. The destructor stops (SIGTERM; on Windows
// the job is ended) and reaps a program still running, so none is left
// behind however the caller ends.
class RunningProgram {
  public:
    // Starts the program; Found() is false when argv[0] is not in PATH.
    // Throws std::runtime_error as RunProgram does.
    explicit RunningProgram(const ProgramCall& call);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Found() const { return Started() || end_.found; }
    // Its end once it has ended, without waiting; nothing while it runs.
    std::optional<ProgramEnd> Poll();
    // Asks it to stop (SIGTERM; on Windows it is ended at once) and waits
    // for it.
    void Stop();

  private:
    friend void WaitForAnEnd(std::span<RunningProgram* const>, std::chrono::milliseconds);
    void Close();

#ifdef _WIN32
    bool Started() const { return process_ != nullptr; }
    void* process_ = nullptr;  // HANDLE, signalled once it has ended; null once waited for
    void* job_ = nullptr;      // HANDLE of its job: closing it ends the program
#else
    bool Started() const { return pid_ > 0; }
    int pid_ = 0;     // 0 once reaped or never started
    int pidfd_ = -1;  // readable once it has ended; -1 where the kernel has none
#endif
    ProgramEnd end_{false, 0};
};

// Returns as soon as one of `programs` has ended, or after `timeout`: a
// caller that watches several wakes at once, not at its next look. Where
// the kernel cannot tell (no pidfd; more programs than Windows waits on at
// once), waits a short while instead.
void WaitForAnEnd(std::span<RunningProgram* const> programs, std::chrono::milliseconds timeout);

}  // namespace vantor::design
