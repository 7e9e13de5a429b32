// Fuzz target: vantor-cli's reading of its command line (ReadCliCommand),
// and for the design check its options read and the check planned up to
// the solve (PlanDesignCheck): nothing is computed, solved, run or written.
// The input is the argument vector, a NUL after each argument. Properties:
// - reading twice gives the same command, plan, status and message;
// - a usage error has status 2 and says why; every message is valid UTF-8
//   whatever bytes the arguments hold;
// - the language changes the words of a design check's messages, never its
//   outcome;
// - the blocks and JSON have at least one text, the last ones every
//   argument after "--"; --tsv none and no --units imperial;
// - a design check planned says nothing, and its figures are finite and
//   inside the ranges the help gives: the load from 50 to 5000 ohms, the
//   balun above zero and at most 1000, the power and the wire radius above
//   zero, the region 1, 2 or 3, the tilt 20, 30 or 40, a ground of the
//   list, F from 0.4 to 144 MHz.
// The seeds (fuzz/corpus/cli_arguments) are the help's own examples.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_command.h"
#include "command_line_input.h"
#include "design_plan.h"
#include "exit_status.h"
#include "vantor/design/design_check.h"
#include "vantor/design/grounds.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/tilt_choices.h"

namespace {

using vantor::cli::CliCommand;
using vantor::cli::DesignPlan;
using vantor::cli::Request;
using vantor::design::Language;
using vantor::fuzz::IsValidUtf8;
using vantor::fuzz::Require;

// Everything a plan holds that a run would use, with the doubles in hex so
// that two plans compare to the last bit.
std::string Described(const DesignPlan& planned) {
    std::ostringstream out;
    out << std::hexfloat << planned.status;
    if (const auto& r = planned.request) {
        out << '|' << static_cast<int>(r->mode) << '|' << r->text << '|' << r->load.value_or("-")
            << '|' << r->balun.value_or("-") << '|' << r->power << '|' << r->wire_radius << '|'
            << r->region << '|' << r->imperial << '|' << r->plot.value_or("-") << '|'
            << r->csv.value_or("-") << '|' << r->touchstone.value_or("-") << '|' << r->use_cache
            << '|' << r->ground_key << '|' << r->tilt_degrees << '|' << r->bands_csv.value_or("-");
        if (r->pattern) out << '|' << r->pattern->band << '|' << r->pattern->file;
    }
    if (planned.status == vantor::cli::kExitOk) {
        out << '|' << planned.plan.pair.load_ohms << '|' << planned.plan.pair.balun_ratio << '|'
            << planned.plan.transmitter_watts << '|' << planned.plan.check.dimensions.F;
    }
    return out.str();
}

struct Said {
    DesignPlan planned;
    std::string err;
};

Said Plan(const std::vector<std::string>& args, Language language) {
    std::ostringstream err;
    DesignPlan planned = vantor::cli::PlanDesignCheck(args, language, err);
    return {std::move(planned), err.str()};
}

bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

void CheckDesignPlan(const std::vector<std::string>& args) {
    using namespace vantor::design;
    const Said english = Plan(args, Language::kEnglish);
    const Said again = Plan(args, Language::kEnglish);
    const Said french = Plan(args, Language::kFrench);
    Require(Described(english.planned) == Described(again.planned) && english.err == again.err,
            "reading twice gives the same plan and message", args, english.err);
    Require(Described(english.planned) == Described(french.planned),
            "the language changes the words, not the plan", args, french.err);
    Require(IsValidUtf8(english.err) && IsValidUtf8(french.err), "messages are valid UTF-8", args,
            english.err);

    const int status = english.planned.status;
    if (status != vantor::cli::kExitOk) {
        Require(status == vantor::cli::kExitUsage || status == vantor::cli::kExitNoResult,
                "a refusal has status 2 or 1", args, english.err);
        const auto says_why = [](const std::string& said) {
            return said.starts_with("vantor-cli: ") && said.ends_with("\n") &&
                   said.size() > std::string_view("vantor-cli: \n").size();
        };
        Require(says_why(english.err) && says_why(french.err), "a refusal says why", args,
                english.err);
        return;
    }
    Require(english.err.empty() && french.err.empty(), "a plan says nothing", args, english.err);
    const Request& request = *english.planned.request;
    const CheckPlan& plan = english.planned.plan;
    Require(request.mode != Request::Mode::kNone && plan.Ready(), "a plan is ready", args);
    Require(Within(plan.pair.load_ohms, kLowestLoadOhms, kHighestLoadOhms),
            "the load is from 50 to 5000 ohms", args);
    Require(Within(plan.pair.balun_ratio, 0, kHighestBalunRatio) && plan.pair.balun_ratio > 0,
            "the balun is above zero and at most 1000", args);
    Require(std::isfinite(plan.transmitter_watts) && plan.transmitter_watts > 0,
            "the power is above zero", args);
    Require(std::isfinite(request.wire_radius) && request.wire_radius > 0,
            "the wire radius is above zero", args);
    Require(
        std::find(std::begin(kRegions), std::end(kRegions), request.region) != std::end(kRegions),
        "the region is 1, 2 or 3", args);
    Require(IsTiltChoice(request.tilt_degrees), "the tilt is one of the choices", args);
    Require(FindGroundChoice(request.ground_key).has_value(), "the ground is one of the list",
            args);
    Require(Within(plan.check.dimensions.F, kLowestCheckedMhz, kHighestCheckedMhz),
            "F is from 0.4 to 144 MHz", args);
}

bool SameCommand(const CliCommand& a, const CliCommand& b) {
    return a.kind == b.kind && a.texts == b.texts && a.imperial == b.imperial && a.error == b.error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Kind = CliCommand::Kind;
    const std::vector<std::string> args = vantor::fuzz::ArgumentsOf(data, size);
    const CliCommand command = vantor::cli::ReadCliCommand(args);
    Require(SameCommand(command, vantor::cli::ReadCliCommand(args)),
            "reading twice gives the same command", args);
    switch (command.kind) {
        case Kind::kUsageError:
            Require(!command.error.empty() && IsValidUtf8(command.error),
                    "a usage error says why, in valid UTF-8", args, command.error);
            break;
        case Kind::kBlocks:
        case Kind::kJson:
            Require(!command.texts.empty(), "the blocks and JSON have a text", args);
            Require(vantor::fuzz::EndsWith(command.texts, vantor::fuzz::AfterEndOfOptions(args)),
                    "after \"--\" every argument is a text", args);
            break;
        case Kind::kTsv:
            Require(command.texts.empty() && !command.imperial,
                    "--tsv takes no text and no imperial units", args);
            break;
        case Kind::kDesignCheck:
            CheckDesignPlan(args);
            break;
        case Kind::kHelp:
            break;
    }
    return 0;
}
