// Fuzz target: vantor-design's reading of its arguments
// (ParseDesignArguments), and its answer to a request that needs neither
// the window nor the sheet (AnswerWithoutSheet). No application runs, so
// the texts are the English ones: the reader needs none, and the French
// ones are checked whole by translations_complete_test.sh. The input is
// the argument vector, a NUL after each argument. Properties:
// - reading twice gives the same request;
// - a usage error has its reason, with %1 exactly when it names an
//   argument; the program answers it with status 2 and one line, valid
//   UTF-8 whatever bytes the arguments hold;
// - --help gives status 0 and the usage;
// - a sheet has its FREQUENCY and FILE, a window at most its FREQUENCY,
//   and what follows "--" is one of them; only a sheet has --check;
// - --check's figures are finite and inside the ranges the usage gives:
//   the load from 50 to 5000 ohms, the balun above zero and at most 1000,
//   the power above zero, the region 1, 2 or 3, the tilt 20, 30 or 40, a
//   ground of the list.
// The seeds (fuzz/corpus/design_arguments) are the usage's own forms.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_input.h"
#include "design_arguments.h"
#include "vantor/design/bands.h"
#include "vantor/design/grounds.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/tilt_choices.h"

namespace {

using vantor::design_ui::DesignRequest;
using vantor::fuzz::EndsWith;
using vantor::fuzz::Require;

// Everything a request holds, with the doubles in hex so that two requests
// compare to the last bit.
std::string Described(const DesignRequest& r) {
    std::ostringstream out;
    out << std::hexfloat << static_cast<int>(r.mode) << '|' << r.frequency << '|' << r.file << '|'
        << static_cast<int>(r.units) << '|' << r.use_cache << '|'
        << (r.error.source ? r.error.source : "-") << '|' << r.error.argument.value_or("-");
    if (const auto& c = r.check) {
        out << '|' << c->load_ohms.value_or(-1) << '|' << c->balun_ratio.value_or(-1) << '|'
            << c->transmitter_watts << '|' << c->ground_key << '|' << c->tilt_degrees << '|'
            << c->region << '|' << c->use_cache;
    }
    return out.str();
}

bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

void CheckAnswer(const DesignRequest& request, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = vantor::design_ui::AnswerWithoutSheet(request, out, err);
    if (request.mode == DesignRequest::Mode::kHelp) {
        Require(status == 0 && out.str().starts_with("Usage: vantor-design") && err.str().empty(),
                "--help gives status 0 and the usage", args);
        return;
    }
    const std::string said = err.str();
    Require(status == 2 && out.str().empty(), "a usage error has status 2", args, said);
    Require(said.starts_with("vantor-design: ") && said.ends_with(" (see --help)\n") &&
                said.size() > 30,
            "a usage error says why", args, said);
    Require(vantor::fuzz::IsValidUtf8(said), "the message is valid UTF-8", args, said);
}

void CheckSheetCheck(const vantor::design_ui::SheetCheck& check,
                     const std::vector<std::string>& args) {
    using namespace vantor::design;
    if (check.load_ohms)
        Require(Within(*check.load_ohms, kLowestLoadOhms, kHighestLoadOhms),
                "the load is from 50 to 5000 ohms", args);
    if (check.balun_ratio)
        Require(Within(*check.balun_ratio, 0, kHighestBalunRatio) && *check.balun_ratio > 0,
                "the balun is above zero and at most 1000", args);
    Require(std::isfinite(check.transmitter_watts) && check.transmitter_watts > 0,
            "the power is above zero", args);
    Require(std::find(std::begin(kRegions), std::end(kRegions), check.region) != std::end(kRegions),
            "the region is 1, 2 or 3", args);
    Require(IsTiltChoice(check.tilt_degrees), "the tilt is one of the choices", args);
    Require(FindGroundChoice(check.ground_key).has_value(), "the ground is one of the list", args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Mode = DesignRequest::Mode;
    const std::vector<std::string> args = vantor::fuzz::ArgumentsOf(data, size);
    const DesignRequest request = vantor::design_ui::ParseDesignArguments(args);
    Require(Described(request) == Described(vantor::design_ui::ParseDesignArguments(args)),
            "reading twice gives the same request", args);
    const std::vector<std::string> after_options = vantor::fuzz::AfterEndOfOptions(args);
    switch (request.mode) {
        case Mode::kUsageError: {
            const char* source = request.error.source;
            Require(source != nullptr && *source != '\0', "a usage error has its reason", args);
            Require((std::strstr(source, "%1") != nullptr) == request.error.argument.has_value(),
                    "%1 in the reason exactly when it names an argument", args, source);
            CheckAnswer(request, args);
            break;
        }
        case Mode::kHelp:
            CheckAnswer(request, args);
            break;
        case Mode::kSheet:
            Require(args.size() >= 3, "a sheet has its FREQUENCY and FILE", args);
            Require(EndsWith({request.frequency, request.file}, after_options),
                    "after \"--\" the arguments are FREQUENCY and FILE", args);
            if (request.check) CheckSheetCheck(*request.check, args);
            break;
        case Mode::kWindow:
            Require(!request.check, "only a sheet has --check", args);
            Require(after_options.empty() || after_options == std::vector{request.frequency},
                    "after \"--\" the argument is FREQUENCY", args);
            break;
    }
    return 0;
}
