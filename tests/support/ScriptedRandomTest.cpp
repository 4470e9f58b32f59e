// The scripted draws themselves: a script that runs out fails its test.
#include "ScriptedRandom.h"

#include <gtest/gtest-spi.h>

namespace {

TEST(ScriptedRandom, HandsOutItsScriptThenFailsTheTestWithAMessage) {
    testing_support::ScriptedRandom random({0.25, 0.5});
    EXPECT_EQ(random.next(), 0.25);
    EXPECT_EQ(random.next(), 0.5);
    EXPECT_NONFATAL_FAILURE(random.next(), "the scripted draws ran out");
    EXPECT_EQ(random.drawn(), 2u);
}

} // namespace
