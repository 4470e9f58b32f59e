// Fixed-size windows that Qt's own window frame on Wayland cannot maximize.
#pragma once

namespace screens::platform {

// Call once, after the application exists. On Wayland under a compositor
// that frames no window (weston, GNOME's mutter), Qt draws each frame
// itself, and a double click on its title bar (or, on Qt 6.4, its maximize
// box, which it shows whatever the window asks) maximizes even a fixed-size
// window: Qt 6.4 moves it into the screen's corner, Qt 6.8 and 6.11 spread
// the frame over the screen around the window's old size. There a
// fixed-size window that becomes maximized or full screen is set back at
// once to its own size, and drawn anew whole when it is back at it.
// Guarded by desktop_wayland_game and desktop_mutter.
void keepFixedSizesUnmaximized();

} // namespace screens::platform
