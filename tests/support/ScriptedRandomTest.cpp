// The scripted draws themselves: a script that runs out fails its test.
#include "ScriptedRandom.h"

#include <gtest/gtest-spi.h>

namespace {

TEST(ScriptedRandom, HandsOutItsScriptThenFailsTheTestOnceWithAMessage) {
    testing_support::ScriptedRandom random({0.25, 0.5});
    EXPECT_EQ(random.next(), 0.25);
    EXPECT_EQ(random.next(), 0.5);
    EXPECT_NONFATAL_FAILURE(random.next(), "the scripted draws ran out: the script holds 2");
    EXPECT_EQ(random.next(), 0.0);
    EXPECT_EQ(random.drawn(), 2u);
}

} // namespace
