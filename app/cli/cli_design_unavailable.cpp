// The design options in a build without the design check (VANTOR_DESIGN_CHECK
// off).
#include <ostream>

#include "cli_design_check.h"
#include "exit_status.h"

namespace vantor::cli {

int RunDesignCheck(const std::vector<std::string>& /*args*/, std::ostream& /*out*/,
                   std::ostream& err) {
    err << "vantor-cli: the design check (--nec, --swr, --best-load) is not available in this "
           "build\n";
    return kExitUsage;
}

std::string DesignRunHelp(HelpSystem /*system*/) {
    return "The design check (--nec, --swr, --best-load) is not available in this build.\n\n";
}

}  // namespace vantor::cli
