#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include "vantor/design/process.h"

extern char** environ;

namespace vantor::design {
namespace {

constexpr const char* kNameTemplate = "vantor-XXXXXX";
constexpr mode_t kFileMode = 0600;
constexpr int kSignalStatusBase = 128;  // as shells report a killed program

std::filesystem::path TempBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir != nullptr && tmpdir[0] == '/') return tmpdir;
    return "/tmp";
}

std::runtime_error SystemError(const std::string& what, int code) {
    return std::runtime_error(what + ": " + std::strerror(code));
}

// posix_spawn's file actions, released however the run ends.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// The caller's environment with the C locale: the helpers then read and
// write numbers with '.', whatever the user's settings.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        if (!variable.starts_with("LC_ALL=") && !variable.starts_with("LC_NUMERIC="))
            variables.emplace_back(variable);
    }
    variables.emplace_back("LC_ALL=C");
    return variables;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

TempDirectory::TempDirectory() {
    std::string name = (TempBase() / kNameTemplate).string();
    if (mkdtemp(name.data()) == nullptr)
        throw SystemError("cannot make a temporary directory", errno);
    path_ = name;
}

// The lookup is done here rather than left to posix_spawnp because how
// posix_spawnp reports a missing program depends on the C library and the
// system: under qemu-user, for one, the child's failed exec reaches the
// caller only as exit status 127.
std::optional<std::filesystem::path> FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return std::filesystem::path(name);
    const char* path = std::getenv("PATH");
    const std::string_view folders = path != nullptr ? path : "/bin:/usr/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string_view folder = folders.substr(start, end - start);
        std::filesystem::path file =
            folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
        file /= name;
        struct stat facts = {};
        if (stat(file.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
            access(file.c_str(), X_OK) == 0) {
            // The child enters another folder first; a relative PATH entry
            // means the caller's.
            return std::filesystem::absolute(file);
        }
        if (end == folders.size()) return std::nullopt;
        start = end + 1;
    }
}

std::optional<std::filesystem::path> FindHelper(const std::string& name) {
    return FindProgram(name);
}

namespace {

// Starts the program; returns its pid, or 0 when argv[0] is not in PATH.
pid_t Spawn(const ProgramCall& call) {
    const std::optional<std::filesystem::path> program = FindProgram(call.argv.at(0));
    if (!program) return 0;

    // The child first enters the directory, so every file name below is
    // resolved inside it.
    FileActions actions;
    const std::string input = call.input_name.empty() ? "/dev/null" : call.input_name;
    int failed = posix_spawn_file_actions_addchdir_np(actions.get(), call.directory.c_str());
    failed = failed ? failed
                    : posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, input.c_str(),
                                                       O_RDONLY, 0);
    failed = failed ? failed
                    : posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO,
                                                       call.output_name.c_str(),
                                                       O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
    failed = failed ? failed
                    : posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO,
                                                       call.error_name.c_str(),
                                                       O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
    if (failed) throw SystemError("cannot prepare " + call.argv.at(0), failed);

    const std::vector<char*> argv = Pointers(call.argv);
    const std::vector<std::string> environment = ChildEnvironment();
    const std::vector<char*> envp = Pointers(environment);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program->c_str(), actions.get(), nullptr, argv.data(), envp.data());
    if (spawned == ENOENT) return 0;
    if (spawned != 0) throw SystemError("cannot run " + call.argv[0], spawned);
    return pid;
}

ProgramEnd EndOf(int status) {
    if (WIFSIGNALED(status)) return ProgramEnd{true, kSignalStatusBase + WTERMSIG(status)};
    return ProgramEnd{true, WEXITSTATUS(status)};
}

// Waits for the program; `hang` false returns at once when it still runs.
std::optional<ProgramEnd> Reap(pid_t pid, bool hang) {
    int status = 0;
    for (;;) {
        const pid_t reaped = waitpid(pid, &status, hang ? 0 : WNOHANG);
        if (reaped == pid) return EndOf(status);
        if (reaped == 0) return std::nullopt;
        if (errno != EINTR) throw SystemError("cannot wait for a helper program", errno);
    }
}

}  // namespace

ProgramEnd RunProgram(const ProgramCall& call) {
    const pid_t pid = Spawn(call);
    if (pid == 0) return ProgramEnd{false, 0};
    return *Reap(pid, true);
}

RunningProgram::RunningProgram(const ProgramCall& call) : pid_(Spawn(call)) {
#ifdef SYS_pidfd_open
    if (pid_ > 0) pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
#endif
}

void RunningProgram::Close() {
    if (pidfd_ >= 0) close(pidfd_);
    pidfd_ = -1;
}

RunningProgram::~RunningProgram() {
    try {
        Stop();
    } catch (const std::exception&) {  // nothing more can be done for it here
    }
}

std::optional<ProgramEnd> RunningProgram::Poll() {
    if (pid_ == 0) return end_;
    const std::optional<ProgramEnd> end = Reap(pid_, false);
    if (end) {
        end_ = *end;
        pid_ = 0;
        Close();
    }
    return end;
}

void RunningProgram::Stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    const pid_t pid = pid_;
    pid_ = 0;
    Close();
    end_ = *Reap(pid, true);
}

void WaitForAnEnd(std::span<RunningProgram* const> programs, std::chrono::milliseconds timeout) {
    // Without a pidfd, a few milliseconds: a part lasts tens of them.
    constexpr std::chrono::milliseconds kBlindWait{2};
    std::vector<pollfd> ends;
    for (const RunningProgram* program : programs) {
        if (program->pid_ == 0) return;  // ended already
        if (program->pidfd_ < 0) {
            std::this_thread::sleep_for(std::min(timeout, kBlindWait));
            return;
        }
        ends.push_back({program->pidfd_, POLLIN, 0});
    }
    if (ends.empty()) return std::this_thread::sleep_for(timeout);
    // EINTR (a signal, Ctrl+C) only ends the wait early, as it should.
    poll(ends.data(), ends.size(), static_cast<int>(timeout.count()));
}

}  // namespace vantor::design
