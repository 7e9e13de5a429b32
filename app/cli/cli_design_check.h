// vantor-cli --nec and --swr: the NEC-2 model of the antenna and its VSWR
// over the range.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::cli {

// True when the arguments, before any "--", hold --nec or --swr.
bool AsksForDesignCheck(const std::vector<std::string>& args);

// Runs --nec TEXT or --swr TEXT with their options (--load, --radius,
// --plot). Exit status as RunCli's: 0 done, 1 no result (the text gives no
// frequency, the model breaks a rule, nec2c or gnuplot is missing or
// failed), 2 bad options.
int RunDesignCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantor::cli
