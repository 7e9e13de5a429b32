/*
 * Checks that a colour value is written as # and six lowercase digits, padded with zeros so that
 * 0x00000a gives #00000a, and that its channels can be read apart at compile time.
 */
#include "vantor/design/curve_style.h"

#include <gtest/gtest.h>

namespace vantor::design {
namespace {

TEST(HexColour, WritesSixLowercaseDigitsWithLeadingZeros) {
    struct Row {
        std::uint32_t value;
        const char* text;
    };
    const Row rows[] = {
        {0x1f4e9c, "#1f4e9c"}, {0x000000, "#000000"}, {0x00000a, "#00000a"},
        {0xffffff, "#ffffff"}, {0xb05a00, "#b05a00"},
    };
    for (const Row& row : rows) EXPECT_EQ(HexColour({row.value}), row.text) << row.value;
}

TEST(Rgb, SplitsIntoTheThreeChannels) {
    constexpr Rgb colour{0x2a9d3a};
    static_assert(colour.Red() == 0x2a && colour.Green() == 0x9d && colour.Blue() == 0x3a);
}

}  // namespace
}  // namespace vantor::design
