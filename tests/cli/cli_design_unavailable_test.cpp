// A build without the design check answers the design options clearly.
#include <gtest/gtest.h>

#include <sstream>

#include "cli_run.h"

namespace vantor::cli {
namespace {

TEST(CliDesignUnavailable, SaysSoAndEndsWithStatus2) {
    for (const char* mode : {"--nec", "--swr", "--best-load"}) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(RunCli({mode, "7.1"}, in, out, err), kExitUsage) << mode;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(),
                  "vantor-cli: the design check (--nec, --swr, --best-load) is not available in "
                  "this build\n");
    }
}

}  // namespace
}  // namespace vantor::cli
