// The windows' colours as the player's light or dark choice on the desktop asks.
#pragma once

namespace screens::platform {

// Call once, after the application exists and before any window. From Qt
// 6.5 on, the windows follow the player's light or dark choice, at start and
// again whenever it changes while playing: as the desktop portal gives it
// (GNOME's Dark style, KDE Plasma's colour scheme), or else as Qt's style
// hints report it. Where the desktop's palette already gives the choice (KDE
// Breeze Dark, GTK's dark Adwaita theme) it stays; where it does not (GNOME's
// Dark style reaches neither Qt's GTK theme, which stays light, nor its GNOME
// theme, which has no dark palette), the game gives a dark palette of its
// own; with no choice made, nothing changes. Qt 6.4 has no colour scheme:
// there the windows keep the desktop's palette. Guarded by
// desktop_colour_scheme.
void followDesktopColours();

} // namespace screens::platform
