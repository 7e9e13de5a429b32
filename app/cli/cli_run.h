// The command line of vantor-cli, on streams so that it can be tested.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoResult = 1;  // a text gave no result (plain and JSON modes)
inline constexpr int kExitUsage = 2;     // bad options

// Runs vantor-cli with its arguments (without the program name).
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace vantor::cli
