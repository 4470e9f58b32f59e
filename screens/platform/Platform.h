// What the game follows of the desktop while it runs, set up once at start.
#pragma once

namespace screens::platform {

// Call once, after the application exists and before any window: the
// windows then follow a change of the screens' scale (WindowScale.h) and
// the player's light or dark choice (DesktopColours.h), and on Wayland
// Qt's own frame cannot maximize them (WaylandFrame.h).
void install();

} // namespace screens::platform
