// Which of Qt's platforms the game runs on, where the desktop's default is wrong for it.
#pragma once

#include <QVersionNumber>

namespace screens::platform {

// Call before the application exists. On GNOME's Wayland the game runs on
// native Wayland with the Qt releases whose own Wayland frame is right there,
// and through XWayland with the others; elsewhere Qt's own choice stands, and
// so does a platform the player chose (QT_QPA_PLATFORM).
//
// GNOME's compositor frames no Wayland window, so on its Wayland Qt draws the
// frames itself. From Qt 6.8 on that frame is Adwaita's: the caption and the
// buttons of GNOME's button layout (read from the desktop portal), no maximize
// on a fixed-size window (what a double click on its title bar asks for,
// WaylandFrame undoes), drawn at the monitor's fractional scale itself.
// Natively the game shows in the time of a bare Qt window, where through
// XWayland mutter first starts XWayland for it (GNOME 50, Qt 6.11: 214 ms
// against 78 ms, and 53 MiB more in the game beside XWayland's own); and at
// 125 % and 150 % XWayland's picture is drawn at 200 % and shrunk, soft. What
// native Wayland gives up: the windows' first places (GNOME places a Wayland
// window itself), and a change of the text size while the game is open
// (TextSize reads it at start).
//
// Qt 6.4 (Debian 12) has only its plain Wayland frame, with a maximize box on
// every window, and takes only whole scales from the compositor (at 150 % it
// draws at 200 %, shrunk): there the game runs through XWayland, where mutter
// frames each window as its size hints ask (close, no maximize), X11's fonts'
// resolution gives the scale exactly, and the windows stand at their places.
// Without an X display (mutter with no XWayland) Qt 6.4 stays on Wayland.
//
// Guarded by PlatformChoiceTest and desktop_mutter.
void choosePlatform();

// The choice for a Qt release, and whether Qt's Wayland platform is installed.
void choosePlatform(const QVersionNumber& qt, bool waylandInstalled);

} // namespace screens::platform
