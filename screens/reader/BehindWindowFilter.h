// Keeps the focus and activation of game windows behind the front one from the screen reader.
#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>

namespace screens::BehindWindowFilter {

// The game window brought to the front last; none while no window is shown.
using FrontWindow = std::function<const QWidget*()>;

// Passes Qt's accessibility events on, to the handler installed before or
// else to the screen reader's bridge, but not a focus or an activation in a
// game window behind the one in front. A window manager may activate such a
// window for a moment: when one step maps two windows (the notice and the
// loss; seen with openbox and mutter on Debian 12 and 13), or gives the focus
// to the next window as the active one is hidden. The reader would read the
// window behind, then the front one again. Guarded by AccessibilityTest's
// behind-window cases, desktop_front_window_events and desktop_orca_play.
void install();

// The reader's bridge announces a window manager's activation itself, from
// the spontaneous WindowActivate it sees in its filter of the application's
// events, not through the accessibility events above: openbox's activation
// of the notice as the board is hidden in the month of the loss reached the
// reader so (Debian 12). Call for every event before the application's
// filters: when the event is such an activation of a game window behind
// the front one, delivers it to the window as the game's own, which the
// bridge does not announce, and returns true; else returns false and leaves
// the event to Qt.
bool deliverUnannounced(QObject* receiver, QEvent* event);

// Which window is in front; an empty function lets every event through.
void follow(FrontWindow front);

} // namespace screens::BehindWindowFilter
