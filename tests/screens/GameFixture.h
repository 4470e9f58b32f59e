// A game's windows with scripted draws, for window tests.
#pragma once

#include "LentRandom.h"
#include "ScriptedRandom.h"
#include "screens/Windows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// The registry as the game sets it up, except that the draws come from a
// script and ending the program is recorded instead of quitting.
class GameFixture : public testing::Test {
protected:
    ScriptedRandom random;
    bool ended = false;
    screens::Windows windows{lend(random), [this] { ended = true; }};

    // The control of this name in the loaded window; fails the test if absent.
    template <class W = QWidget> W* control(screens::WindowId id, const char* name) {
        QWidget* window = windows.find(id);
        W* widget = window ? window->findChild<W*>(QString::fromUtf8(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A left click at the middle of the control.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Shows the window and waits until it is the active window.
    QWidget* showActive(screens::WindowId id) {
        QWidget* window = windows.show(id);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
};

} // namespace testing_support
