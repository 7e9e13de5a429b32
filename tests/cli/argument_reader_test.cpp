#include "argument_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::arguments {
namespace {

// Each argument as the reader gives it: "-o" for an option, "o" for an
// operand, "=v" for a value taken after an option named in `with_value`.
std::string Read(const std::vector<std::string>& args, bool double_dash_ends_options,
                 const std::vector<std::string>& with_value) {
    ArgumentReader reader(args, double_dash_ends_options);
    std::string read;
    while (const std::optional<Argument> argument = reader.Next()) {
        read += (argument->option ? "-" : "") + argument->text + " ";
        if (!argument->option) continue;
        for (const std::string& name : with_value) {
            if (argument->text != name) continue;
            const std::optional<std::string> value = reader.Value();
            read += value ? "=" + *value + " " : "=none ";
        }
    }
    return read;
}

TEST(ArgumentReader, TellsOptionsFromOperands) {
    struct Row {
        std::vector<std::string> args;
        bool double_dash_ends_options;
        const char* read;
    };
    const std::vector<std::string> with_value = {"--units"};
    const Row rows[] = {
        {{"7.1", "--json", "14"}, true, "7.1 ---json 14 "},
        {{"-7.1", "-h"}, true, "-7.1 -h "},  // one dash: an operand
        {{"--units", "imperial", "7.1"}, true, "---units =imperial 7.1 "},
        {{"--units", "--json"}, true, "---units =--json "},  // a value whatever it looks like
        {{"--units"}, true, "---units =none "},
        {{"--", "--json", "--"}, true, "--json -- "},  // after "--", all operands
        {{"7.1", "--", "--"}, false, "7.1 --- --- "},  // "--" an option like any other
        {{}, true, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Read(row.args, row.double_dash_ends_options, with_value), row.read) << row.read;
}

TEST(HasOptionBeforeEnd, LooksOnlyBeforeTheEndOfTheOptions) {
    EXPECT_TRUE(HasOptionBeforeEnd({"7.1", "--help"}, "--help"));
    EXPECT_FALSE(HasOptionBeforeEnd({"--", "--help"}, "--help"));
    EXPECT_FALSE(HasOptionBeforeEnd({"--helpful"}, "--help"));
    EXPECT_FALSE(HasOptionBeforeEnd({}, "--help"));
}

}  // namespace
}  // namespace vantor::arguments
