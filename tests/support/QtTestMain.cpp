// Test main for window tests: the game's own application, on the offscreen platform.
#include "screens/GameApplication.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Window tests run without a display unless a platform is asked for.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    screens::GameApplication::choosePlatform();
    screens::GameApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
