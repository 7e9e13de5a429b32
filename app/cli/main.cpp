#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli_run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = vantor::cli::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::fputs("vantor-cli: cannot write the results\n", stderr);
        return 1;
    }
    return status;
}
