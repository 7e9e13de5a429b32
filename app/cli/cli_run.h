// The command line of vantor-cli, on streams so that it can be tested.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.h"

namespace vantor::cli {

// Runs vantor-cli with its arguments (without the program name).
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace vantor::cli
