// On native Wayland under GNOME, the windows zoomed at start by the desktop's text size.
#pragma once

namespace screens::platform {

// Call before the application exists. On X11 and XWayland GNOME gives its
// text size (Large Text, text-scaling-factor) as the fonts' resolution,
// which Qt 6 takes for the scale: every window is zoomed whole, its layout
// intact. On native Wayland (QT_QPA_PLATFORM=wayland) Qt follows no text
// size at all; there, under GNOME, the game takes the text size for a
// scale factor (QT_SCALE_FACTOR) as it starts, read through GSettings, unless
// the player set one. A change while playing shows from the next start: Qt
// gives no way to change that factor while it runs. Guarded by
// desktop_wayland_text_size.
void scaleByTextSize();

} // namespace screens::platform
