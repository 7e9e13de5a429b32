// vantor-cli --nec, --swr and --best-load: the NEC-2 model of the antenna,
// its VSWR and the resistor's power over the range, and the best load and
// balun.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "argument_reader.h"
#include "help_system.h"

namespace vantor::cli {

// The options that ask for the design check.
inline bool IsDesignMode(std::string_view arg) {
    return arg == "--nec" || arg == "--swr" || arg == "--best-load";
}

// True when the arguments, before any "--", hold --nec, --swr or --best-load.
inline bool AsksForDesignCheck(const std::vector<std::string>& args) {
    for (const char* mode : {"--nec", "--swr", "--best-load"})
        if (arguments::HasOptionBeforeEnd(args, mode)) return true;
    return false;
}

// Runs --nec TEXT, --swr TEXT or --best-load TEXT with their options. Exit
// status as RunCli's: 0 done, 1 no result (the text gives no frequency, the
// model breaks a rule, nec2c or gnuplot is missing or failed, a file cannot
// be written), 2 bad options, 130 stopped by Ctrl+C. In a build without the
// design check: a message saying so, and 2.
int RunDesignCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help's paragraphs on the design check as `system` has it: a run's
// progress, Ctrl+C, the cache of solved points with its folder and size, the
// range, where nec2c and gnuplot are found, the user's language; in a build
// without the design check, a sentence saying so. Ends with a blank line.
std::string DesignRunHelp(HelpSystem system);

}  // namespace vantor::cli
