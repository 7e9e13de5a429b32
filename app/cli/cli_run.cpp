#include "cli_run.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "cli_design_check.h"
#include "cli_output.h"

namespace vantor::cli {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: vantor-cli [--json] [--] TEXT...
       vantor-cli --tsv < FILE
       vantor-cli --nec TEXT [--load OHMS] [--radius MM]
       vantor-cli --swr TEXT [--load OHMS] [--radius MM] [--plot FILE]

Computes the dimensions of a Vantor antenna (a tilted, terminated folded
dipole) from its lowest frequency in MHz, exactly as the window shows them.
Each TEXT is read as the window's frequency field reads it: '.' is the
decimal point whatever the locale, an exponent (7.1e0) is allowed, and a
text that reads as zero or is not a number ("", "0", "7,1") gives no result.

Modes:
  TEXT...        one block of results per text, in the window's order.
  --json TEXT... one JSON object per text and line:
                   {"input":..., "outcome":"texts"|"none"|"overflow",
                    "texts":{"TextTitre":..., ...},
                    "dimensions":{"F":..., "A":..., "B":..., "C":..., "T":...,
                                  "H20":..., "H30":..., "H40":...}}
                 The dimensions are the computed doubles, written in the
                 shortest form that reads back to the same double.
  --tsv          reads texts from standard input, one per line ("\n" or
                 "\r\n" ends a line; blanks are kept), and writes one line
                 per input: the input, TAB, then either the eight texts
                 TextTitre TextB TextA TextH TextH2 TextT TextL1 TextL2
                 separated by TABs, or the word none or overflow.
                 In the echoed input, '\', TAB, CR and other control bytes
                 are written as \\, \t, \r and \xHH.
  --nec TEXT     the NEC-2 input deck of the antenna as built, for nec2c:
                 tilted 30 degrees over average ground, copper wire, the
                 load on the upper conductor, the feed on the lower one,
                 swept from F to 5F.
  --swr TEXT     solves that deck with nec2c and prints, for each
                 frequency, R + jX at the feed and the VSWR referred to the
                 balun's impedance, then the largest VSWR and the shares of
                 the range under 2:1 and 3:1.
    --load OHMS  the load resistor and its balun: 650 (12:1, 600 ohms; the
                 default), 500 (9:1, 450 ohms) or 390 (6:1, 300 ohms).
    --radius MM  the wire radius in millimetres (default 1).
    --plot FILE  with --swr: draws the VSWR curve with gnuplot into FILE
                 (.png or .svg).
  --help         this text.

A text that starts with '-' (a negative frequency) is a text, not an option;
'--' ends the options all the same.

Exit status: 0 when every text gave results (always 0 for --tsv, whose
output says none or overflow); 1 when a text gave none, or overflowed
(reported on standard error, after all texts were processed); 2 for bad
options. --nec and --swr end with 1 when the text gives no frequency, the
model breaks one of NEC-2's modelling rules, or nec2c or gnuplot is missing
or fails.
)";

enum class Mode { kBlocks, kJson, kTsv };

int RunTexts(const std::vector<std::string>& texts, Mode mode, std::ostream& out,
             std::ostream& err) {
    int status = kExitOk;
    bool first = true;
    for (const std::string& text : texts) {
        const Outcome outcome = Calculate(text);
        if (mode == Mode::kJson) {
            out << FormatJson(text, outcome);
        } else if (outcome.kind == Outcome::Kind::kTexts) {
            out << (first ? "" : "\n") << FormatBlock(text, outcome.texts);
            first = false;
        }
        if (outcome.kind != Outcome::Kind::kTexts) {
            err << "vantor-cli: " << FormatProblem(text, outcome) << '\n';
            status = kExitNoResult;
        }
    }
    return status;
}

// Streams line by line: memory stays that of the longest line. Output is
// flushed whenever the input has nothing more buffered.
int RunTsv(std::istream& in, std::ostream& out) {
    std::string line;
    std::string answer;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        answer.clear();
        AppendTsvLine(answer, line, Calculate(line));
        out << answer;
        // Whoever feeds us line by line and waits gets the answer now; a
        // batch still goes out in the stream's blocks.
        if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
    return kExitOk;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    // --help wins over every other option, wherever it stands before "--".
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return kExitOk;
        }
    }
    if (AsksForDesignCheck(args)) return RunDesignCheck(args, out, err);
    Mode mode = Mode::kBlocks;
    std::vector<std::string> texts;
    bool options_ended = false;
    for (const std::string& arg : args) {
        if (options_ended || !arg.starts_with("--")) {
            texts.push_back(arg);
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "--json" && mode == Mode::kBlocks) {
            mode = Mode::kJson;
        } else if (arg == "--tsv" && mode == Mode::kBlocks) {
            mode = Mode::kTsv;
        } else {
            err << "vantor-cli: unknown or conflicting option '" << arg << "' (see --help)\n";
            return kExitUsage;
        }
    }

    if (mode == Mode::kTsv) {
        if (!texts.empty()) {
            err << "vantor-cli: --tsv reads its texts from standard input, not from arguments\n";
            return kExitUsage;
        }
        return RunTsv(in, out);
    }
    if (texts.empty()) {
        err << "vantor-cli: no frequency given (see --help)\n";
        return kExitUsage;
    }
    return RunTexts(texts, mode, out, err);
}

}  // namespace vantor::cli
