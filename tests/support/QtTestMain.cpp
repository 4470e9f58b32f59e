// Test main for window tests: one QApplication on the offscreen platform.
#include "screens/FontStandIns.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Window tests run without a display unless a platform is asked for.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    screens::installFontStandIns();
    return RUN_ALL_TESTS();
}
