#include "cli_design_check.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "program_environment.h"
#include "vantor/nec_deck.h"

namespace vantor::cli {
namespace {

using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Through RunCli, as the program runs.
CliRun RunWith(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AsksForDesignCheck, LooksBeforeTheEndOfOptions) {
    EXPECT_TRUE(AsksForDesignCheck({"--nec", "7.1"}));
    EXPECT_TRUE(AsksForDesignCheck({"--load", "500", "--swr", "7.1"}));
    EXPECT_FALSE(AsksForDesignCheck({"7.1"}));
    EXPECT_FALSE(AsksForDesignCheck({"--", "--nec"}));
}

TEST(CliNec, PrintsTheDeckOfTheAntennaAsBuilt) {
    const CliRun run = RunWith({"--nec", "7.100"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, FormatNecDeck(BuildAntennaModel(ComputeDimensions(7.1))));
}

TEST(CliNec, TakesTheLoadAndTheRadius) {
    const CliRun run = RunWith({"--load", "390", "--nec", "7.1", "--radius", "0.5"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "\nLD 4 1 18 18 390 0\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, " 0.0005\n")) << run.out;
    EXPECT_FALSE(Contains(run.out, " 0.001\n")) << run.out;
}

TEST(CliDesignCheck, RefusesBadOptions) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    const Row rows[] = {
        {{"--nec"}, "--nec needs a frequency"},
        {{"--nec", "7.1", "--swr", "7.1"}, "give only one of --nec and --swr"},
        {{"--nec", "7.1", "--load", "600"}, "--load takes 650, 500 or 390 (ohms)"},
        {{"--nec", "7.1", "--load", "650.5"}, "--load takes 650, 500 or 390 (ohms)"},
        {{"--nec", "7.1", "--load"}, "--load takes 650, 500 or 390 (ohms)"},
        {{"--nec", "7.1", "--radius", "0"}, "--radius takes the wire radius in millimetres"},
        {{"--nec", "7.1", "--radius", "1,5"}, "--radius takes the wire radius in millimetres"},
        {{"--nec", "7.1", "--plot", "swr.png"}, "--plot goes with --swr"},
        {{"--swr", "7.1", "--plot", "swr.jpg"}, "the plot's file name must end in .png or .svg"},
        {{"--swr", "7.1", "--plot"}, "--plot needs a file name"},
        {{"--nec", "7.1", "--json"}, "unknown or conflicting option '--json'"},
        {{"--nec", "7.1", "8"}, "unknown or conflicting option '8'"},
    };
    for (const Row& row : rows) {
        const CliRun run = RunWith(row.args);
        EXPECT_EQ(run.status, kExitUsage) << row.error;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, std::string("vantor-cli: ") + row.error)) << run.err;
    }
}

TEST(CliDesignCheck, ExplainsWhyThereIsNoModel) {
    struct Row {
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {"7,1", "vantor-cli: '7,1' gives no frequency above zero\n"},
        {"0", "vantor-cli: '0' gives no frequency above zero\n"},
        {"-7", "vantor-cli: '-7' gives no frequency above zero\n"},
        {"1e400", "vantor-cli: '1e400': Débordement en virgule flottante.\n"},
        {"400",
         "vantor-cli: the NEC-2 model breaks a rule: wire 1: segments of 0.007143 m are shorter "
         "than 8 wire radii (0.008 m)\n"},
    };
    for (const char* mode : {"--nec", "--swr"}) {
        for (const Row& row : rows) {
            const CliRun run = RunWith({mode, row.text});
            EXPECT_EQ(run.status, kExitNoResult) << row.text;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.substr(0, std::string(row.error).size()), row.error) << run.err;
        }
    }
}

TEST(CliSwr, SaysSoWhenNec2cIsMissing) {
    const ScratchDirectory empty;
    const ScopedVariable path("PATH", empty.Path().string());
    const CliRun run = RunWith({"--swr", "7.1"});
    EXPECT_EQ(run.status, kExitNoResult);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vantor-cli: nec2c was not found in PATH (Debian package nec2c)\n");
}

// The number at the start of a text, '.' whatever the locale.
double LeadingNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The summary lines of a report, as numbers.
struct Summary {
    double largest, under_2, under_3;
};

Summary ReadSummary(const std::string& report) {
    Summary summary{};
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Largest VSWR: ", 0) == 0) summary.largest = LeadingNumber(line.substr(14));
        if (line.rfind("Under 2:1: ", 0) == 0) summary.under_2 = LeadingNumber(line.substr(11));
        if (line.rfind("Under 3:1: ", 0) == 0) summary.under_3 = LeadingNumber(line.substr(11));
    }
    return summary;
}

int TableRows(const std::string& report) {
    int rows = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 40 && line.find("ohms") == std::string::npos) ++rows;
    return rows;
}

// The figures for 7.100 MHz with each load, from nec2c 1.3 on this model.
// The tolerances leave room for another build of nec2c, not for another model.
TEST(CliSwr, GivesTheFiguresFor7100WithEachLoad) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    struct Row {
        const char* load;
        const char* reference;
        Summary expected;
    };
    const Row rows[] = {
        {"650", "referred to 600 ohms", {3.03, 58.0, 96.1}},
        {"500", "referred to 450 ohms", {4.48, 28.6, 67.7}},
        {"390", "referred to 300 ohms", {7.44, 9.9, 32.4}},
    };
    for (const Row& row : rows) {
        const CliRun run = RunWith({"--swr", "7.1", "--load", row.load});
        ASSERT_EQ(run.status, kExitOk) << run.err;
        EXPECT_TRUE(Contains(run.out, row.reference)) << run.out;
        EXPECT_TRUE(Contains(run.out, "\n     7.100 ")) << run.out;
        EXPECT_TRUE(Contains(run.out, "\n    35.500 ")) << run.out;
        EXPECT_EQ(TableRows(run.out), kDefaultSweepPoints);
        const Summary summary = ReadSummary(run.out);
        EXPECT_NEAR(summary.largest, row.expected.largest, 0.02) << row.load;
        EXPECT_NEAR(summary.under_2, row.expected.under_2, 0.5) << row.load;
        EXPECT_NEAR(summary.under_3, row.expected.under_3, 0.5) << row.load;
    }
}

TEST(CliSwr, DrawsThePlotWhereAsked) {
    if (!FindInPath("nec2c") || !FindInPath("gnuplot")) GTEST_SKIP() << "nec2c or gnuplot missing";
    const ScratchDirectory scratch;
    const std::filesystem::path plot = scratch.Path() / "swr 7.1.png";
    const CliRun run = RunWith({"--swr", "7.1", "--plot", plot.string()});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "Largest VSWR: "));
    std::ifstream file(plot, std::ios::binary);
    std::string magic(8, '\0');
    file.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
}

}  // namespace
}  // namespace vantor::cli
