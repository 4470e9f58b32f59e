// The application object of every run of the game's windows, the game's own and the tests'.
#pragma once

#include <QApplication>

namespace screens {

// A QApplication set up as the windows need it: the desktop id, what a
// screen reader needs (screens/reader/), what the game follows of the desktop
// (screens/platform/), the font stand-ins, and no quitting when
// the last window closes (the game ends only where it says so, never because
// its last visible window went away for a moment, as between start screen and
// board). Make one before any window.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    // Call before the application exists: chooses Qt's platform, and on
    // native Wayland its scale, where the desktop's defaults are wrong for
    // the game (screens/platform/).
    static void choosePlatform();

    // Call once the event loop has returned and the game is gone: returns
    // the status for main to return, or ends the process with it where
    // Qt's teardown may hang (screens/platform/RunEnd.h).
    static int end(int status);

    // Hands the screen reader's room every event before Qt's filters see it.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace screens
