// What vantor-cli's arguments ask for, read without computing, solving or
// writing anything: the one reading of its command line, which RunCli then
// carries out.
#pragma once

#include <string>
#include <vector>

namespace vantor::cli {

struct CliCommand {
    enum class Kind {
        kHelp,         // --help or -h before "--", wherever it stands
        kBlocks,       // TEXT...
        kJson,         // --json TEXT...
        kTsv,          // --tsv, the texts from standard input
        kDesignCheck,  // --nec, --swr or --best-load: ReadRequest reads the rest
        kUsageError,
    };
    Kind kind = Kind::kBlocks;
    std::vector<std::string> texts;  // kBlocks and kJson: at least one
    bool imperial = false;           // kBlocks and kJson: --units imperial
    std::string error;               // kUsageError: why, to follow "vantor-cli: "
};

// Reads the arguments (without the program's name).
//   {"7.1", "--units", "imperial"} -> kBlocks {"7.1"}, imperial
//   {"--tsv"} -> kTsv     {"--swr", "7.1", "-h"} -> kHelp
//   {"--load", "500", "--swr", "7.1"} -> kDesignCheck
//   {}, {"--json"}, {"--tsv", "7"}, {"--frobnicate"} -> kUsageError
CliCommand ReadCliCommand(const std::vector<std::string>& args);

}  // namespace vantor::cli
