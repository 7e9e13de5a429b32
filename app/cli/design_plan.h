// vantor-cli's design check up to the solve: the options read (ReadRequest),
// the load and balun chosen and the model prepared (PlanCheck), and every
// refusal that comes before solving, with its exit status. Nothing is
// solved, run or written here.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "design_request.h"
#include "exit_status.h"
#include "vantor/design/bands.h"
#include "vantor/design/check_run.h"

namespace vantor::cli {

struct DesignPlan {
    int status = kExitOk;            // or why it stops: kExitUsage, kExitNoResult
    std::optional<Request> request;  // the options, once read
    design::CheckPlan plan;          // ready when status is kExitOk
};

// Reads the design options and plans the check. Refused, with why on `err`
// after "vantor-cli: ": bad options, a bad load and balun or a --pattern band
// outside the range (kExitUsage); a text that gives no frequency the check
// models, or a model that breaks NEC-2's rules (kExitNoResult).
DesignPlan PlanDesignCheck(const std::vector<std::string>& args, design::Language language,
                           std::ostream& err);

// The band part named `name` among `bands` ("40m" or "40 m"), or nothing.
std::optional<design::AmateurBand> BandNamed(const std::vector<design::AmateurBand>& bands,
                                             std::string_view name);

}  // namespace vantor::cli
