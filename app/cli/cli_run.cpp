/*
 * Carries out one vantor-cli command and returns its exit status. RunCli has ReadCliCommand
 * classify the arguments, then prints the help, reports a usage error, passes the raw arguments to
 * the design check, or enters RunTsv or RunTexts. Those two send each text through Calculate and
 * the formatters of cli_output.h. They differ in how they treat a text without a result: RunTexts
 * also reports it on err and lets it change the exit status, while RunTsv only writes the outcome
 * into the output line and ends with kExitOk.
 */
#include "cli_run.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli_command.h"
#include "cli_design_check.h"
#include "cli_output.h"
#include "imperial.h"

namespace vantor::cli {
namespace {

// The help text is one raw string, so line breaks and backslashes appear exactly as typed, and a
// closing parenthesis directly followed by a double quote would end it early. The {design-run}
// marker near the end must stay: HelpText replaces it. The braces in the JSON samples are ordinary
// text. Defaults and ranges are written out here rather than taken from constants, so a change to
// an option's behaviour needs a matching edit.
constexpr std::string_view kUsage =
    R"(Usage: vantor-cli [--json] [--units imperial] [--] TEXT...
       vantor-cli --tsv < FILE
       vantor-cli --nec TEXT [--load OHMS [--balun N]] [--radius MM]
       vantor-cli --swr TEXT [--load OHMS [--balun N]] [--radius MM] [--power W]
                  [--region 1|2|3] [--plot FILE] [--csv FILE] [--touchstone FILE]
                  [--ground KEY] [--tilt 20|30|40] [--units imperial] [--no-cache]
                  [--bands-csv FILE] [--pattern BAND FILE [--elevation DEG]]
       vantor-cli --best-load TEXT [--radius MM] [--ground KEY] [--tilt 20|30|40]
                  [--units imperial] [--no-cache]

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
    --units imperial  adds every length in feet and inches, to the nearest
                 1/8 inch, from the computed values: under each block, and
                 in JSON as "imperial":{"A":"1 ft 4 5/8 in", ...}.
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
                 Its RP card, before EN, asks for the pattern (10 degrees).
  --swr TEXT     solves the antenna with nec2c as a two-port between the
                 feed and the load (two solutions per frequency) and prints,
                 for each of 81 frequencies from F to 5F, R + jX at the feed,
                 the VSWR referred to the balun's line impedance and the
                 share of the power that the load resistor takes; then the
                 largest VSWR, the shares of the range under 2:1 and 3:1,
                 the resistor's largest and smallest share with its power
                 rating, and a table of the amateur bands in the range
                 (each solved at its edges and centre as well).
                 Then, at each band's centre, where the power goes (radiated,
                 resistor, ground and wire, in %), the radiated share's
                 lowest and highest over the range, and the gains in dBi at
                 10, 20 and 30 degrees, the peak with its elevation and
                 azimuth, and the front-to-side ratio.
    --load OHMS  the load resistor, 50 to 5000 ohms (default 650). The
                 drawing's loads keep their baluns: 650 (12:1, 600 ohms),
                 500 (9:1, 450 ohms), 390 (6:1, 300 ohms); any other load
                 needs --balun.
    --balun N    an N:1 balun (a plain number: --balun 18): the VSWR is
                 referred to 50 x N ohms.
    --radius MM  the wire radius in millimetres (default 1).
    --power W    the transmitter's power for the resistor's rating
                 (default 100).
    --region R   the ITU region whose band edges are used: 1 (Europe,
                 Africa; the default), 2 (the Americas) or 3 (Asia-Pacific).
    --plot FILE  draws the VSWR curve with gnuplot into FILE (.png or .svg).
    --csv FILE   writes the curve as CSV: MHz, R, X, VSWR, resistor share %,
                 then the radiated, resistor and ground-and-wire shares %.
    --touchstone FILE  writes the curve as a one-port Touchstone file
                 (.s1p), S11 referred to 50 ohms after an ideal balun.
    --ground KEY  the ground under the antenna (--swr and --best-load):
                 average (relative permittivity 13, 5 mS/m; the default),
                 free-space, perfect, or ITU-R P.527's sea, fresh-water,
                 wet, medium-dry and very-dry, with ITU-R P.368's figures.
    --tilt DEG   the tilt of the antenna, 20, 30 or 40 degrees (default
                 30; --swr and --best-load): the tall mast's height is the
                 calculator's H for it.
    --bands-csv FILE  writes one CSV row per band: its edges and centre,
                 largest VSWR, the power's shares and the gains at the centre.
    --pattern BAND FILE  draws the pattern at the band's centre ("40m" or
                 "40 m") with gnuplot, on one scale for every band (+10 to
                 -30 dBi): the elevation cut across the wire into FILE (.png
                 or .svg), the azimuth cut beside it (FILE-azimuth.png, 0 =
                 along the wire towards the tall mast, clockwise) and the
                 elevation cut along the wire (FILE-along.png).
    --elevation DEG  the azimuth cut's take-off angle, a whole number of
                 degrees from 1 to 89 (default 20; with --pattern).
  --best-load TEXT  searches the load (200 to 1200 ohms in steps of 10) and
                 the balun (4, 6, 9, 12, 16 or 18:1) for the least largest
                 VSWR over F to 5F, and prints the best pairs with the
                 drawing's three beside them.
  --help         this text.

{design-run}A text that starts with '-' (a negative frequency) is a text, not an option;
'--' ends the options all the same.

Exit status: 0 when every text gave results (always 0 for --tsv, whose
output says none or overflow); 1 when a text gave none, or overflowed
(reported on standard error, after all texts were processed); 2 for bad
options, and for the design options in a build without the design check.
--nec, --swr and --best-load end with 1 when the text gives no frequency
or one outside the range, the model breaks one of NEC-2's modelling rules,
nec2c or gnuplot is missing or fails, or a file cannot be written; 130 when
stopped by Ctrl+C.
)";

// Handles the texts in order and does not stop at one without a result, so the later ones still
// get their output. With an empty list nothing is written and the status is kExitOk.
int RunTexts(const std::vector<std::string>& texts, bool json, bool imperial, std::ostream& out,
             std::ostream& err) {
    // Once set to kExitNoResult it is not set back, so a single failing text decides the status
    // even when later ones succeed.
    int status = kExitOk;
    // Means that no block has been printed yet, not that this is the first text. If the first of
    // three texts fails and the others succeed, the second text's block starts without a blank
    // line and the third's has one before it.
    bool first = true;
    for (const std::string& text : texts) {
        const Calculation calculation = Calculate(text);
        // JSON gets an object for every outcome, so the output has as many lines as there are
        // texts. In block mode a text without a result leaves nothing on out.
        if (json) {
            out << FormatJson(text, calculation, imperial);
        } else if (calculation.kind == Calculation::Kind::kTexts) {
            out << (first ? "" : "\n") << FormatBlock(text, calculation.texts);
            // Follows its block with no blank line between, because the separator is written
            // before a block and not after it.
            if (imperial) out << FormatImperialBlock(calculation.dimensions);
            first = false;
        }
        // Tested apart from the output branches so that it covers both modes: a failing text in
        // JSON mode appears as an object on out and as a message on err.
        if (calculation.kind != Calculation::Kind::kTexts) {
            err << "vantor-cli: " << FormatProblem(text, calculation) << '\n';
            status = kExitNoResult;
        }
    }
    return status;
}

// Streams line by line: memory stays that of the longest line. Output is
// flushed whenever the input has nothing more buffered.
int RunTsv(std::istream& in, std::ostream& out) {
    // Both strings live outside the loop so that their storage can be reused from line to line.
    std::string line;
    std::string answer;
    // getline removes the '\n' and also delivers a last line that has none. An empty line is still
    // an input and gets its own answer, which keeps output lines matched to input lines.
    while (std::getline(in, line)) {
        // Removes one CR at most, the one from "\r\n". A line ending in two keeps the first, which
        // is then part of the text given to Calculate and is echoed as \r.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Needed because AppendTsvLine adds to what the string holds; without it each answer would
        // repeat the earlier ones.
        answer.clear();
        AppendTsvLine(answer, line, Calculate(line));
        out << answer;
        // Whoever feeds us line by line and waits gets the answer now; a
        // batch still goes out in the stream's blocks.
        if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
    // Reached when the input ends. Failed calculations are visible only in the lines themselves,
    // as none or overflow.
    return kExitOk;
}

}  // namespace

std::string HelpText(HelpSystem system) {
    // The design check's paragraphs, as this build and its system have them.
    const std::string_view marker = "{design-run}";
    // The result is not checked, so the marker has to be present in kUsage. Without it, at would
    // be npos, the first substr would return the whole text, and at + marker.size() would wrap
    // round to 11, printing nearly everything a second time.
    const std::size_t at = kUsage.find(marker);
    // Joins the text before the marker, the paragraphs for the requested system and the text after
    // it. The marker stands at the start of a line with text right behind it, so the inserted part
    // has to bring its own final line break.
    return std::string(kUsage.substr(0, at)) + DesignRunHelp(system) +
           std::string(kUsage.substr(at + marker.size()));
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    // The arguments are classified before anything is written, so a usage error leaves out empty.
    const CliCommand command = ReadCliCommand(args);
    switch (command.kind) {
        case CliCommand::Kind::kHelp: {
            // Requested help is a normal result: it goes to out with status 0, whereas a usage
            // error goes to err.
            out << HelpText(kThisSystem);
            return kExitOk;
        }
        case CliCommand::Kind::kDesignCheck:
            // Receives the full argument list instead of command, since the design check reads its
            // own options from it.
            return RunDesignCheck(args, out, err);
        case CliCommand::Kind::kUsageError:
            err << "vantor-cli: " << command.error << '\n';
            return kExitUsage;
        case CliCommand::Kind::kTsv:
            // The only mode here that reads from in; it gets no err stream because its outcomes
            // belong in the output lines.
            return RunTsv(in, out);
        // These two kinds differ only in format, so both leave the switch and share the RunTexts
        // call below, where the kind becomes the json flag.
        case CliCommand::Kind::kJson:
        case CliCommand::Kind::kBlocks:
            break;
    }
    return RunTexts(command.texts, command.kind == CliCommand::Kind::kJson, command.imperial, out,
                    err);
}

}  // namespace vantor::cli
