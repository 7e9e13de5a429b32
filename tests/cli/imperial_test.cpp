#include "imperial.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "vantor/dimensions.h"

namespace vantor::cli {
namespace {

std::string RunText(const std::vector<std::string>& args, int& status) {
    std::istringstream in;
    std::ostringstream out, err;
    status = RunCli(args, in, out, err);
    return out.str() + err.str();
}

TEST(CliImperial, AddsFeetAndInchesFromTheComputedLengths) {
    int status = -1;
    const std::string block = RunText({"--units", "imperial", "7.1"}, status);
    EXPECT_EQ(status, kExitOk);
    // The eight texts stay as they are, metric.
    EXPECT_NE(block.find("    A = 0.42 m\n"), std::string::npos) << block;
    EXPECT_NE(block.find("    A = 1 ft 4 5/8 in\n"), std::string::npos) << block;
    EXPECT_NE(block.find("    B = 23 ft 1 1/4 in\n"), std::string::npos) << block;
    EXPECT_NE(block.find("    H = "), std::string::npos) << block;
    EXPECT_NE(block.find("    Wire: 2 x "), std::string::npos) << block;

    const std::string json = RunText({"--json", "--units", "imperial", "7.1", "0"}, status);
    EXPECT_NE(json.find("\"A\":0.4225352112676057"), std::string::npos) << json;
    EXPECT_NE(json.find(",\"imperial\":{\"A\":\"1 ft 4 5/8 in\",\"B\":\"23 ft 1 1/4 in\","),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("in\"}}\n"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"input\":\"0\",\"outcome\":\"none\"}\n"), std::string::npos) << json;

    // Metric is the default, and says nothing more.
    EXPECT_EQ(RunText({"--units", "metric", "7.1"}, status), RunText({"7.1"}, status));
    RunText({"--tsv", "--units", "imperial"}, status);
    EXPECT_EQ(status, kExitUsage);
}

}  // namespace
}  // namespace vantor::cli
