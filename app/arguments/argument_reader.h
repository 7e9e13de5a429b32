// The one reader of the programs' command lines (vantor-cli, its design
// check, vantor-design): it tells options from operands and hands out
// option values; each program says what its options mean and words its
// own errors.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::arguments {

// One argument as read.
struct Argument {
    bool option;       // starts with "--" and stands before the end of the options
    std::string text;  // as given
};

// Reads arguments in order. An argument that does not start with "--" is an
// operand, so that a negative frequency ("-7.1") is one. With
// `double_dash_ends_options`, "--" is read as no argument at all and every
// argument after it is an operand; without, "--" is an option like any other
// (for a program that takes no operands).
//   {"--units", "imperial", "7.1", "--", "--x"} ->
//     option --units, Value() "imperial", operand 7.1, operand --x
class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& args,
                            bool double_dash_ends_options = true);

    // The next argument; nothing after the last.
    std::optional<Argument> Next();

    // The argument after the option just read, as its value whatever it
    // looks like; nothing when there is none.
    std::optional<std::string> Value();

  private:
    const std::vector<std::string>& args_;
    bool double_dash_ends_options_;
    std::size_t next_ = 0;
    bool options_ended_ = false;
};

// True when `name` (e.g. "--help") stands among the arguments before "--".
bool HasOptionBeforeEnd(const std::vector<std::string>& args, std::string_view name);

}  // namespace vantor::arguments
