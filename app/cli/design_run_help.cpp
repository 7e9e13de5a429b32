// The help's paragraph on a design check's run, with the cache's size read
// from the cache itself.
#include <string>

#include "cli_design_check.h"
#include "vantor/design/two_port_cache.h"

namespace vantor::cli {

std::string DesignRunHelp() {
    return "A sweep that lasts more than a second shows its progress on standard error\n"
           "when that is a terminal; Ctrl+C stops it and removes its temporary folders.\n"
           "What nec2c solved is kept in $XDG_CACHE_HOME/vantor (or ~/.cache/vantor),\n"
           "at most " +
           std::to_string(design::TwoPortCache::kDefaultLimitMegabytes) +
           " MB, so that a frequency checked before is read back at once;\n"
           "--no-cache neither reads nor writes it.\n\n";
}

}  // namespace vantor::cli
