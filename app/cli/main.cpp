#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console_output.h"
#else
#include <unistd.h>

#include "tsv_batch.h"
#endif

namespace {

// Runs the command line on the standard streams; the status.
int Run(const std::vector<std::string>& args) {
    // Reading never has to flush what was written: output goes out in blocks.
    std::cin.tie(nullptr);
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
        std::cerr << "vantor-cli: cannot write the results\n";
        return vantor::cli::kExitWriteFailed;
    }
    return status;
}

}  // namespace

#if defined(_WIN32)
// The arguments as UTF-16 (a file name need not fit the ANSI code page),
// handed on as UTF-8, the library's texts everywhere.
int wmain(int argc, wchar_t** argv) {
    // Standard input, output and error carry bytes as they are, as on every
    // other system: no CR added before each LF written (results and errors
    // end their lines alike), none taken from a line read, and no end of
    // input at a Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::ios::sync_with_stdio(false);
    // A console gets UTF-16, which it shows whatever its code page.
    vantor::cli::WriteConsoleAsUtf16(std::cout, STD_OUTPUT_HANDLE);
    vantor::cli::WriteConsoleAsUtf16(std::cerr, STD_ERROR_HANDLE);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int wide = static_cast<int>(std::wcslen(argv[i]));
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, arg.data(), size, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    return Run(args);
}
#else
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
