// How a game window is shown and made active on X11 and on Wayland.
#pragma once

#include <functional>

class QWidget;

namespace screens::platform {

// Call before each show. An X11 window manager activates a window as it maps
// it: when one step maps two (the notice and the loss), both would take turns
// at being active, each read anew by a screen reader. There a window is
// shown without activating, and only activate() activates. Guarded by
// desktop_orca_play and desktop_openbox.
void prepareToShow(QWidget& window);

// Makes the window, which is on the screen, the active one. A Wayland client
// can neither raise its windows nor, on a compositor without the activation
// protocol (weston 10, 14 and 16), activate them, and weston 16 leaves the
// keyboard with no window as one is hidden: the window is then mapped anew, which brings it
// to the front and active anywhere, and keeps its state. That happens at once
// where Qt cannot ask the compositor, else when the window has not become
// active 300 ms after asking, and only while stillWanted() holds. A
// compositor that activates the window never sees it mapped anew. Guarded by
// desktop_wayland_game (weston), desktop_mutter and desktop_kwin.
void activate(QWidget& window, std::function<bool()> stillWanted);

} // namespace screens::platform
