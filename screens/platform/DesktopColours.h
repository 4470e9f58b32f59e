// The windows' colours as the player's light or dark choice, and high contrast, ask.
#pragma once

namespace screens::platform {

// Call once, after the application exists and before any window. From Qt 6.5
// on, the windows follow the player's light or dark choice, at start and
// again whenever it changes while playing: as the desktop portal gives it
// (GNOME's Dark style, KDE Plasma's colour scheme), or else as Qt's style
// hints report it. Where the desktop's palette already gives the choice (KDE
// Breeze Dark, GTK's dark Adwaita theme) it stays; where it does not (GNOME's
// Dark style reaches neither Qt's GTK theme, which stays light, nor its GNOME
// theme, which has no dark palette), the game gives a dark palette of its
// own; with no choice made, nothing changes. Whichever comes first, the
// portal's dark scheme or the desktop's dark theme (Cinnamon 6.4 gives the
// scheme first, then GTK's Adwaita-dark), every class of control and every
// window, one opened after the change too, ends with one dark palette, and so
// back to light. Qt 6.4 has no colour scheme: there the windows keep the
// desktop's palette. From Qt 6.10 on, where Qt reports high contrast (or the
// portal gives it, which Qt reports only a moment after the start), texts and
// lines are black on white (white on black in the dark style), buttons and
// text boxes outlined in the text's colour (OutlinedStyle), and greyed texts
// plainly fainter yet readable; on Qt 6.4 and 6.8 the desktop's palette stays
// (GTK's HighContrast theme). Guarded by desktop_gnome_dark_style,
// desktop_gtk_theme_change and desktop_high_contrast.
void followDesktopColours();

} // namespace screens::platform
