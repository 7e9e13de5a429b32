#include "vantor/design/typed_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantor::design {
namespace {

// One rule for every number a user types: the calculator's field's.
TEST(ReadTypedNumber, ReadsAsTheCalculatorsFieldReads) {
    struct Row {
        const char* text;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"650", 650},  {" 650", 650},    {"+650", 650}, {"650 ", 650}, {"12.5", 12.5}, {"-7", -7},
        {"1e3", 1000}, {".5", 0.5},      {"7,1", {}},   {"abc", {}},   {"", {}},       {"0", {}},
        {"-0", {}},    {"650 ohms", {}}, {"1 000", {}}, {"1e400", {}},
    };
    for (const Row& row : rows) EXPECT_EQ(ReadTypedNumber(row.text), row.expected) << row.text;
}

}  // namespace
}  // namespace vantor::design
