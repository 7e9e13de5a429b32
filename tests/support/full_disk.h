// A write that fails part way, as on a full disk: the code under test runs
// in a child process whose files cannot grow past a few bytes.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace vantor::testing_support {

// Runs `body` in a child whose files stop at 64 bytes (writes past that
// fail with EFBIG instead of killing it) and returns the status it exits
// with, or -1 when it did not exit.
inline int ExitStatusOnAFullDisk(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace vantor::testing_support
