/*
 * Checks that numbered places in a message are filled with the given figures, in either language's
 * order.
 */
#include "vantor/design/wording.h"

#include <gtest/gtest.h>

namespace vantor::design {
namespace {

TEST(Say, PutsEachFigureInItsPlace) {
    const Message message{"{1} of {2}", "{2} : {1} sur {2}"};
    EXPECT_EQ(Say(message, Language::kEnglish, {"3", "4"}), "3 of 4");
    EXPECT_EQ(Say(message, Language::kFrench, {"3", "4"}), "4 : 3 sur 4");
    // {9} has no figure and vanishes; {x} and the lone brace stay.
    EXPECT_EQ(Say({"{1} {x} {9} {", ""}, Language::kEnglish, {"a"}), "a {x}  {");
}

}  // namespace
}  // namespace vantor::design
