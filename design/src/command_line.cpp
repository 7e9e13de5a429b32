/*
 * Joins arguments into one command line that a Windows program's usual parser splits back into the
 * same arguments.
 */
#include "vantor/design/command_line.h"

#include <cstddef>

namespace vantor::design {
namespace {

void AppendQuoted(const std::string& argument, std::string& line) {
    // An empty argument needs quotes too, or it would vanish.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += argument;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each stands for half.
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        line += c;
        backslashes = 0;
    }
    line.append(2 * backslashes, '\\');  // before the closing quote
    line += '"';
}

}  // namespace

std::string QuoteCommandLine(std::span<const std::string> argv) {
    std::string line;
    for (const std::string& argument : argv) {
        if (!line.empty()) line += ' ';
        AppendQuoted(argument, line);
    }
    return line;
}

}  // namespace vantor::design
