#include "vantor/design/process.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vantor::design {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A watcher of running programs wakes when one ends, not at its next look
// nor at the end of its timeout: that wake starts the runner's next part.
TEST(WaitForAnEnd, WakesWhenAProgramEnds) {
    const TempDirectory directory;
    RunningProgram slow({{"sleep", "5"}, directory.Path(), "", "slow.txt", "slow-errors.txt"});
    RunningProgram quick({{"sleep", "0.2"}, directory.Path(), "", "quick.txt", "errors.txt"});
    ASSERT_TRUE(slow.Found() && quick.Found());
    RunningProgram* const both[] = {&slow, &quick};

    const Clock::time_point start = Clock::now();
    while (!quick.Poll()) WaitForAnEnd(both, milliseconds(3000));
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(150));
    EXPECT_LT(waited, milliseconds(1500));
    EXPECT_FALSE(slow.Poll());

    // With one ended already, no wait at all.
    const Clock::time_point again = Clock::now();
    WaitForAnEnd(both, milliseconds(3000));
    EXPECT_LT(Clock::now() - again, milliseconds(500));
}

}  // namespace
}  // namespace vantor::design
