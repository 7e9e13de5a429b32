// The command line that hands an argument vector to a Windows program
// through CreateProcessW, which takes one text and leaves the splitting to
// the program (its C runtime, or CommandLineToArgvW).
#pragma once

#include <span>
#include <string>

namespace vantor::design {

// The arguments joined by spaces, each quoted so that the program's runtime
// splits the line back into exactly these texts: an argument that is empty
// or holds a space, tab, newline or '"' goes between quotes, a '"' in it
// becomes \", and the backslashes right before a '"' or before the closing
// quote are doubled; every other backslash stays single.
//   {"nec2c", "-i", "a b.nec"}  -> nec2c -i "a b.nec"
//   {"p", ""}                   -> p ""
//   {"p", R"(say "hi")"}        -> p "say \"hi\""
//   {"p", R"(C:\dir\)"}         -> p C:\dir\         (no quotes: kept as is)
//   {"p", R"(C:\my dir\)"}      -> p "C:\my dir\\"
// UTF-8 in, UTF-8 out; no other character is special.
std::string QuoteCommandLine(std::span<const std::string> argv);

}  // namespace vantor::design
