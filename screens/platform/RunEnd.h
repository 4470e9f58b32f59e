// How the game's process ends once its game is over.
#pragma once

namespace screens::platform {

// Call once the event loop has returned and the game and its windows are
// gone, with the application still there; returns the status for main to
// return. On Wayland the process ends here instead, with that status and
// without Qt's teardown of its Wayland display: under mutter 50 with Qt
// 6.11 on a busy machine (2 of 160 game ends, under twelve busy loops
// beside four sessions), ~QWaylandDisplay waited forever for its event
// thread, itself stopped in wl_display_read_events for a reader that was
// gone, and the game, its windows closed, never ended. The game keeps no
// files, so nothing is lost; output is flushed first, and a sanitizer
// build makes its leak check first.
int endRun(int status);

} // namespace screens::platform
