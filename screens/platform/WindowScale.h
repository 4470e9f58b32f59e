// Windows that take their new size and are drawn anew when a screen's scale changes.
#pragma once

namespace screens::platform {

// Call once, after the application exists. A screen's scale can change while
// the game is open: a new display scale, a move to a monitor of another
// scale, or on X11 a new text size, which the desktop gives as the fonts'
// resolution (Xft.dpi) and Qt takes for the scale. Qt's X11 platform then
// keeps each window at its old size in the screen's pixels, and its fixed
// size as the window manager knows it, so that a game window, of a fixed
// size, is drawn at the new scale inside its old size and cut off, or (Qt
// 6.4) not drawn anew at all. From then on, whenever a window's size in the
// screen's pixels no longer matches its size at the screen's scale, the
// window is given its size, and its size hints, in the new pixels, and is
// drawn anew whole; a window that Qt has shrunk to its old pixels at the new
// scale gets its fixed size back. A window manager that frames every window
// anew at the new scale (marco) may leave none of them active: for a moment
// after the change, the window that was active is made active again whenever
// no window of the game is. Guarded by LiveScaleTest, desktop_x11_live_scale,
// desktop_marco_live_scale and, under gnome-shell, desktop_mutter.
void followScaleChanges();

} // namespace screens::platform
