/*
 * Runs the command line in-process and compares its exit status, standard output and standard
 * error with exact expected text. Each run goes through RunWith, which gives RunCli fresh string
 * streams, so no state passes between runs. The tests cover the line-by-line TSV filter, the
 * readable blocks, the JSON lines and the handling of options.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace vantor::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunWith(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The eight tab-separated texts for 7.1. The spaces before "(de" and after "14.82 m" belong to the
// texts and must stay. Inputs "7.100" and "7.1" share them because the frequency is reprinted with
// three decimals.
const char* const k71Texts =
    "Vantor pour 7.100 Mhz a 35.500 Mhz.\tB = 7.04 m\tA = 0.42 m\tH = 9.26 m pour 30 Degres\t"
    " (de 6.92 m, a 11.38 m)\tT = 14.82 m \tFil conducteur : 2 x 7.465 m,\tou 14.930 m au total.";

TEST(CliTsv, AnswersEveryLineWithTextsNoneOrOverflow) {
    // TSV mode ends with kExitOk even when lines give none or overflow: each input line, the empty
    // one included, gets its own answer line.
    const CliRun run = RunWith({"--tsv"}, "7.100\r\n1e400\n7,1\n 7 \n\n7.1");
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    const std::string seven = std::string("\t") + k71Texts + "\n";
    EXPECT_EQ(run.out, "7.100" + seven +  // CR LF ends a line too
                           "1e400\toverflow\n"
                           "7,1\tnone\n"
                           " 7 \tVantor pour 7.000 Mhz a 35.000 Mhz.\tB = 7.14 m\tA = 0.43 m\t"
                           "H = 9.36 m pour 30 Degres\t (de 6.99 m, a 11.51 m)\tT = 15.03 m \t"
                           "Fil conducteur : 2 x 7.571 m,\tou 15.143 m au total.\n"
                           "\tnone\n"
                           "7.1" +
                           seven);  // last line without a line end
}

TEST(CliTsv, EscapesWhatWouldBreakTheFormat) {
    // The explicit lengths, 14 and 4, count every byte; without the 4, the second string would end
    // at its NUL. Only the CR next to the LF belongs to the line end, so "7\r\r\n" keeps one CR,
    // shown as \r.
    const std::string input =
        std::string("7\t1\n\\x\n\x01\x7f\n7\r\r\n", 14) + std::string("a\0b\n", 4) + "\xff\xfe\n";
    const CliRun run = RunWith({"--tsv"}, input);
    EXPECT_EQ(run.out,
              "7\\t1\tnone\n"
              "\\\\x\tnone\n"
              "\\x01\\x7f\tnone\n"
              "7\\r\tnone\n"
              "a\\x00b\tnone\n"
              "\xff\xfe\tnone\n");
}

TEST(CliBlocks, PrintsOneBlockPerTextAndReportsTheRest) {
    // "-7" is read as a number, not an option. One text without a result is enough for
    // kExitNoResult, yet the other blocks are still printed, with a blank line only between them.
    const CliRun run = RunWith({"7.100", "7,1", "1e400", "-7"});
    EXPECT_EQ(run.status, kExitNoResult);
    EXPECT_EQ(run.out,
              "7.100\n"
              "    Vantor pour 7.100 Mhz a 35.500 Mhz.\n"
              "    A = 0.42 m\n"
              "    B = 7.04 m\n"
              "    T = 14.82 m \n"
              "    H = 9.26 m pour 30 Degres\n"
              "     (de 6.92 m, a 11.38 m)\n"
              "    Fil conducteur : 2 x 7.465 m,\n"
              "    ou 14.930 m au total.\n"
              "\n"
              "-7\n"
              "    Vantor pour -7.000 Mhz a -35.000 Mhz.\n"
              "    A = -0.43 m\n"
              "    B = -7.14 m\n"
              "    T = -13.54 m \n"
              "    H = -4.92 m pour 30 Degres\n"
              "     (de -2.78 m, a -6.86 m)\n"
              "    Fil conducteur : 2 x -7.571 m,\n"
              "    ou -15.143 m au total.\n");
    // The literal is split after \xA9 because the "b" that follows would be read as another hex
    // digit.
    EXPECT_EQ(run.err,
              "vantor-cli: \"7,1\": no frequency: the text reads as zero or is not a number\n"
              "vantor-cli: \"1e400\": D\xC3\xA9"
              "bordement en virgule flottante.\n");
}

TEST(CliJson, WritesTextsAndDoublesThatReadBack) {
    // 1e400 is beyond a double, but 5e-307 is not: it overflows because the dimensions grow as the
    // frequency shrinks.
    const CliRun run = RunWith({"--json", "7.100", "0", "5e-307", "a\"\\\x01\xff"});
    EXPECT_EQ(run.status, kExitNoResult);
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "{\"input\":\"7.100\",\"outcome\":\"texts\",\"texts\":{"
              "\"TextTitre\":\"Vantor pour 7.100 Mhz a 35.500 Mhz.\",\"TextB\":\"B = 7.04 m\","
              "\"TextA\":\"A = 0.42 m\",\"TextH\":\"H = 9.26 m pour 30 Degres\","
              "\"TextH2\":\" (de 6.92 m, a 11.38 m)\",\"TextT\":\"T = 14.82 m \","
              "\"TextL1\":\"Fil conducteur : 2 x 7.465 m,\",\"TextL2\":\"ou 14.930 m au total.\"},"
              "\"dimensions\":{\"F\":7.1,\"A\":0.4225352112676057,\"B\":7.042253521126761,"
              "\"C\":0.3659262269511713,\"T\":14.816359496155865,\"H20\":6.917194947685306,"
              "\"H30\":9.258179748077932,\"H40\":11.37691915602822}}");
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"input\":\"0\",\"outcome\":\"none\"}");
    std::getline(lines, line);
    EXPECT_EQ(line,
              "{\"input\":\"5e-307\",\"outcome\":\"overflow\",\"message\":\"D\xC3\xA9"
              "bordement en virgule flottante.\"}");
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"input\":\"a\\\"\\\\\\u0001\\ufffd\",\"outcome\":\"none\"}");
}

TEST(CliOptions, RejectsBadUsage) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // "--json" needs at least one text, while "--tsv" accepts none because it reads standard
    // input.
    const Case cases[] = {
        {{}, kExitUsage},
        {{"--frobnicate"}, kExitUsage},
        {{"--tsv", "7"}, kExitUsage},
        {{"--json", "--tsv"}, kExitUsage},
        {{"--json"}, kExitUsage},
        {{"--help"}, kExitOk},
        {{"--swr", "7.1", "--help"}, kExitOk},  // help wins over every mode
        {{"--tsv", "-h"}, kExitOk},
        {{"--", "--7"}, kExitNoResult},  // after "--" everything is a text
    };
    for (const Case& c : cases) {
        const CliRun run = RunWith(c.args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args);
        if (c.status == kExitUsage) {
            EXPECT_NE(run.err, "");
        }
    }
    EXPECT_NE(RunWith({"--help"}).out.find("--tsv"), std::string::npos);
}

// An option is named as typed, in valid UTF-8 whatever its bytes: a byte
// outside well-formed UTF-8 as \xHH.
TEST(CliOptions, NamesAnUnknownOptionInValidUtf8) {
    // \xBE is a continuation byte with no lead byte, so it is escaped; the complete \xC3\xA9 pairs
    // below stay as they are.
    EXPECT_EQ(RunWith({"--sw\xBE", "7.1"}).err,
              "vantor-cli: unknown or conflicting option '--sw\\xbe' (see --help)\n");
    EXPECT_EQ(RunWith({"--\xC3\xA9t\xC3\xA9\t"}).err,
              "vantor-cli: unknown or conflicting option '--\xC3\xA9t\xC3\xA9\\t' (see --help)\n");
}

}  // namespace
}  // namespace vantor::cli
