// A game's windows with scripted draws, for window tests.
#pragma once

#include "LentRandom.h"
#include "ScriptedRandom.h"
#include "screens/Game.h"

#include <QApplication>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

// Qt's values as a failure prints them (found by argument lookup, so here
// beside Qt's own global classes).
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace testing_support {

// A game as the program sets it up, except that the draws come from a
// script and ending the program is recorded instead of quitting.
class GameFixture : public testing::Test {
protected:
    ScriptedRandom random;
    bool ended = false;
    screens::Game game{lend(random), [this] {
                           EXPECT_FALSE(ended) << "the game ended twice";
                           ended = true;
                       }};
    screens::WindowRegistry& windows = game.windows();

    // The control of this name in the loaded window; where there is none, the
    // test stops there with a failure that names the control.
    template <class W = QWidget> W* control(screens::WindowId id, std::string_view name) {
        QWidget* window = windows.find(id);
        W* widget =
            window ? window->findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())))
                   : nullptr;
        if (widget == nullptr)
            throw std::runtime_error("no control named \"" + std::string(name) + "\" of this kind" +
                                     (window ? " in the window" : ": its window is not loaded"));
        return widget;
    }

    // A left click at the middle of the control.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Shows the window; where the registry has none to show (the game has
    // ended), the test stops there with a failure that names the window.
    QWidget* shown(screens::WindowId id) {
        QWidget* window = windows.show(id);
        if (window == nullptr)
            throw std::runtime_error("the window " + std::string(screens::windowName(id)) +
                                     " cannot be shown: the game has ended");
        return window;
    }

    // Shows the window and waits until it is the active window.
    QWidget* showActive(screens::WindowId id) {
        QWidget* window = shown(id);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
};

} // namespace testing_support
