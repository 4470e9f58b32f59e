// On native Wayland under GNOME, the windows zoomed at start by the desktop's text size.
#pragma once

namespace screens::platform {

// Call before the application exists. On X11 and XWayland GNOME gives its
// text size (Large Text, text-scaling-factor) as the fonts' resolution,
// which Qt 6 takes for the scale: every window is zoomed whole, its layout
// intact. On native Wayland (QT_QPA_PLATFORM=wayland) Qt follows no text
// size at all; there, under GNOME, the game takes the text size for a
// scale factor (QT_SCALE_FACTOR) as it starts, read through GSettings, unless
// the player set one. Guarded by desktop_wayland_text_size.
void scaleByTextSize();

// Call once, after the application exists and before any window. Where the
// game zoomed its windows by the text size at start, a change of it while
// playing zooms every screen anew against the start's (ScreenScale), as
// QT_SCALE_FACTOR would have at start; WindowScale then gives every window
// its new size. Guarded by desktop_mutter's Large Text while the board is
// open.
void followTextSize();

} // namespace screens::platform
