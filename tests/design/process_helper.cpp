// A stand-in for the helpers that the process runner starts, the same on
// every system, so that the runner's tests are one set for both back ends.
//
//   process_helper args A B...  writes each argument on a line of its own
//   process_helper cat          copies its standard input to its output
//   process_helper folder       writes its working folder
//   process_helper complain T   writes T to its standard error, exits with 1
//   process_helper exit N       exits with status N
//   process_helper sleep MS     waits MS milliseconds, exits with 0
//
// Texts are UTF-8 on both sides (on Windows the arguments are read as
// UTF-16), and line ends are plain '\n'.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

int Run(const std::vector<std::string>& args) {
    const std::string mode = args.empty() ? "" : args[0];
    if (mode == "args") {
        for (std::size_t i = 1; i < args.size(); ++i) std::cout << args[i] << '\n';
    } else if (mode == "cat") {
        std::cout << std::string(std::istreambuf_iterator<char>(std::cin),
                                 std::istreambuf_iterator<char>());
    } else if (mode == "folder") {
        const std::u8string folder = std::filesystem::current_path().u8string();
        std::cout << std::string(folder.begin(), folder.end()) << '\n';
    } else if (mode == "complain" && args.size() == 2) {
        std::cerr << args[1] << '\n';
        return 1;
    } else if (mode == "exit" && args.size() == 2) {
        return std::stoi(args[1]);
    } else if (mode == "sleep" && args.size() == 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(args[1])));
    } else {
        std::cerr << "process_helper: unknown call\n";
        return 2;
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::u8string text = std::filesystem::path(argv[i]).u8string();
        args.emplace_back(text.begin(), text.end());
    }
    return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
