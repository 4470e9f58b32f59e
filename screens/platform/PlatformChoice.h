// Which of Qt's platforms the game runs on, where the desktop's default is wrong for it.
#pragma once

namespace screens::platform {

// Call before the application exists. On GNOME's Wayland, whose compositor
// frames no Wayland window, Qt would draw the frames itself, with a maximize
// box that acts even on the game's fixed-size windows (Qt 6.4 on Debian 12
// moves the window into the screen's corner, Qt 6.8 on Debian 13 spreads the
// frame over the screen); there the game runs through XWayland, where GNOME
// frames each window as its size hints ask and the windows stand at their
// own places. A platform the player chose (QT_QPA_PLATFORM) is kept, and
// without an X display nothing changes. Guarded by PlatformChoiceTest and
// desktop_mutter.
void choosePlatform();

} // namespace screens::platform
