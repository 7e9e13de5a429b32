#include "imperial.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "vantor/dimensions.h"

namespace vantor::cli {
namespace {

TEST(FeetAndInches, RoundsToTheNearestEighthInLowestTerms) {
    struct Row {
        double metres;
        const char* text;
    };
    const Row rows[] = {
        {0.42253521126760568, "1 ft 4 5/8 in"},  // A at 7.1 MHz: 16.635 in
        {0.42, "1 ft 4 1/2 in"},                 // the rounded text would give this
        {0.3048, "1 ft"},
        {0.0254, "1 in"},
        {0.0127, "1/2 in"},
        {0.3048 + 0.0254 * 0.75, "1 ft 3/4 in"},
        {0.001, "0 in"},
        {0.0, "0 in"},
        {0.0254 * 11.9999, "1 ft"},  // rounds up into the next foot
        {-0.0254, "-1 in"},
        {7.0422535211267609, "23 ft 1 1/4 in"},  // B at 7.1 MHz: 277.254 in
        {1e300, "3.28e+300 ft"},
    };
    for (const Row& row : rows) EXPECT_EQ(FeetAndInches(row.metres), row.text) << row.metres;
}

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
