// The command line of vantor-cli, on streams so that it can be tested.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.h"
#include "help_system.h"

namespace vantor::cli {

// The text of --help for `system`: the options, and the design check's
// paragraphs as that system has them (where nec2c, gnuplot and the cache are,
// where the language comes from). vantor-cli prints kThisSystem's.
std::string HelpText(HelpSystem system);

// Runs vantor-cli with its arguments (without the program name).
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace vantor::cli
