// The application object of every run of the game's windows, the game's own and the tests'.
#pragma once

#include <QApplication>

namespace screens {

// A QApplication set up as the windows need it: the desktop id, the
// screen-reader views of the fields, the message windows and the
// notifications, the font stand-ins, and no quitting when
// the last window closes (the game ends only where it says so, never because
// its last visible window went away for a moment, as between start screen and
// board). Make one before any window.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    // Call before the application exists. On GNOME's Wayland, whose
    // compositor frames no Wayland window, Qt would draw the frames itself,
    // with a maximize box that acts even on the game's fixed-size windows;
    // there the game runs through XWayland, where GNOME frames each window as
    // its size hints ask and the windows stand at their own places. A platform
    // the player chose (QT_QPA_PLATFORM) is kept.
    static void choosePlatform();
};

} // namespace screens
