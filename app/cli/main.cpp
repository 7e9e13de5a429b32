#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>

#include "tsv_batch.h"
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
    // Standard input and output carry bytes as they are, as on every other
    // system: no CR added before each LF written, none taken from a line
    // read, and no end of input at a Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    // Reading never has to flush what was written: output goes out in blocks.
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
#if !defined(_WIN32)
    // A batch runs on the descriptors themselves: large writes, and a flush
    // only when the next read would wait.
    if (args == std::vector<std::string>{"--tsv"}) {
        std::string error;
        const int status = vantor::cli::RunTsvBatch(STDIN_FILENO, STDOUT_FILENO, error);
        if (status != vantor::cli::kExitOk) std::fprintf(stderr, "vantor-cli: %s\n", error.c_str());
        return status;
    }
#endif
    const int status = vantor::cli::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::fputs("vantor-cli: cannot write the results\n", stderr);
        return vantor::cli::kExitWriteFailed;
    }
    return status;
}
