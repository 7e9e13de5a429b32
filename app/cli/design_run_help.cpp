// The help's paragraphs on the design check: one text, with the pieces that
// differ from system to system chosen for the one asked (where nec2c and
// gnuplot are found, the cache's folder, the language's source), then
// wrapped to the help's width. The cache's size is read from the cache itself.
#include <string>
#include <string_view>

#include "cli_design_check.h"
#include "vantor/design/two_port_cache.h"

namespace vantor::cli {
namespace {

// The help's prose lines are at most this wide.
constexpr std::size_t kWidth = 76;

// What differs between the systems' builds.
struct SystemPieces {
    std::string_view console;   // what standard error is when progress shows
    std::string_view solver;    // the solver's program, as the user sees it
    std::string_view plotter;   // the plotter's
    std::string_view cache;     // the cache's folder
    std::string_view helpers;   // where nec2c and gnuplot are found
    std::string_view language;  // when the messages are French
};

constexpr SystemPieces kLinux{
    "a terminal",
    "nec2c",
    "gnuplot",
    "$XDG_CACHE_HOME/vantor (or ~/.cache/vantor)",
    "It runs nec2c (Debian package nec2c) and, for --plot and --pattern, gnuplot (Debian "
    "package gnuplot-nox), both found in PATH.",
    "when LC_ALL, LC_MESSAGES or LANG (the first one set) names a French locale, in English "
    "otherwise",
};

constexpr SystemPieces kWindows{
    "a console",
    "nec2c.exe",
    "gnuplot.exe",
    "%LOCALAPPDATA%\\vantor\\cache",
    "It runs nec2c.exe, found beside vantor-cli.exe (where the zip and the installer put it) or "
    "else in PATH, and for --plot and --pattern gnuplot.exe, found the same way, which does not "
    "come with Vantor: install gnuplot for Windows and put its bin folder in PATH.",
    "when the Windows display language is French, in English otherwise (LC_ALL, LC_MESSAGES or "
    "LANG decides instead when one is set, the first one set)",
};

// The paragraphs, each on one line, {name} for a piece.
constexpr std::string_view kParagraphs =
    "A sweep that lasts more than a second shows its progress on standard error when that is "
    "{console}; Ctrl+C stops it and removes its temporary folders. What {solver} solved is kept "
    "in {cache}, at most {size} MB, so that a frequency checked before is read back at once; "
    "--no-cache neither reads nor writes it.\n"
    "The design check takes F from 0.4 to 144 MHz: below, the tall mast passes 130 m; above, F "
    "to 5F holds no whole amateur band. {helpers} The files asked for, and {plotter}, are "
    "checked before the sweep; each file is replaced whole or not at all. "
    "Its messages and reports are in French (without accents) {language}; the CSV and "
    "Touchstone files stay as they are.\n";

std::string Filled(std::string_view text, const SystemPieces& pieces) {
    const std::string size = std::to_string(design::TwoPortCache::kDefaultLimitMegabytes);
    const std::pair<std::string_view, std::string_view> names[] = {
        {"{console}", pieces.console},
        {"{solver}", pieces.solver},
        {"{plotter}", pieces.plotter},
        {"{cache}", pieces.cache},
        {"{helpers}", pieces.helpers},
        {"{language}", pieces.language},
        {"{size}", size},
    };
    std::string filled;
    while (!text.empty()) {
        bool replaced = false;
        for (const auto& [name, piece] : names) {
            if (text.starts_with(name)) {
                filled += piece;
                text.remove_prefix(name.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

// Each line of `text` as a paragraph: its words in lines of at most kWidth
// characters (a longer word alone on its line), the paragraphs separated by
// a blank line, and one more blank line at the end.
std::string Wrapped(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::size_t line = 0;
        while (!paragraph.empty()) {
            const std::size_t space = paragraph.find(' ');
            const std::string_view word = paragraph.substr(0, space);
            paragraph.remove_prefix(space == std::string_view::npos ? paragraph.size() : space + 1);
            if (line > 0 && line + 1 + word.size() > kWidth) {
                out += '\n';
                line = 0;
            } else if (line > 0) {
                out += ' ';
                ++line;
            }
            out += word;
            line += word.size();
        }
        out += "\n\n";
    }
    return out;
}

}  // namespace

std::string DesignRunHelp(HelpSystem system) {
    return Wrapped(Filled(kParagraphs, system == HelpSystem::kWindows ? kWindows : kLinux));
}

}  // namespace vantor::cli
