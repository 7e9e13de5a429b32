/*
 * Turns the arguments into one CliCommand by asking in order whether help is wanted, whether the
 * design check is wanted, and only then what each option and operand says. The first two scans
 * look at the list up to "--" and win over a bad option elsewhere in it. Errors come back as a
 * command of kind kUsageError, so nothing is printed here.
 */
#include "cli_command.h"

#include <optional>
#include <utility>

#include "argument_reader.h"
#include "cli_design_check.h"
#include "cli_output.h"

namespace vantor::cli {
namespace {

CliCommand UsageError(std::string why) {
    CliCommand command;
    command.kind = CliCommand::Kind::kUsageError;
    command.error = std::move(why);
    return command;
}

}  // namespace

CliCommand ReadCliCommand(const std::vector<std::string>& args) {
    using Kind = CliCommand::Kind;
    CliCommand command;
    if (arguments::HasOptionBeforeEnd(args, "--help") ||
        arguments::HasOptionBeforeEnd(args, "-h")) {
        command.kind = Kind::kHelp;
        return command;
    }
    if (AsksForDesignCheck(args)) {
        command.kind = Kind::kDesignCheck;
        return command;
    }
    arguments::ArgumentReader reader(args);
    while (const std::optional<arguments::Argument> arg = reader.Next()) {
        const std::string& option = arg->text;
        std::optional<std::string> units;
        if (!arg->option) {
            command.texts.push_back(option);
        } else if (option == "--units" && (units = reader.Value()) &&
                   (*units == "imperial" || *units == "metric")) {
            command.imperial = *units == "imperial";
        } else if (option == "--json" && command.kind == Kind::kBlocks) {
            // Only the default kind may change: "--json --tsv" and a repeated "--json" are both
            // conflicts.
            command.kind = Kind::kJson;
        } else if (option == "--tsv" && command.kind == Kind::kBlocks) {
            command.kind = Kind::kTsv;
        } else {
            return UsageError("unknown or conflicting option '" + EscapeForMessage(option) +
                              "' (see --help)");
        }
    }
    // Checked after the loop because --tsv may stand before or after what it conflicts with.
    if (command.kind == Kind::kTsv) {
        if (!command.texts.empty())
            return UsageError("--tsv reads its texts from standard input, not from arguments");
        if (command.imperial)
            return UsageError("--units imperial goes with the blocks and --json, not --tsv");
        return command;
    }
    if (command.texts.empty()) return UsageError("no frequency given (see --help)");
    return command;
}

}  // namespace vantor::cli
