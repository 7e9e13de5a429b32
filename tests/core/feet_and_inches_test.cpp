#include "vantor/feet_and_inches.h"

#include <gtest/gtest.h>

namespace vantor {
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

}  // namespace
}  // namespace vantor
