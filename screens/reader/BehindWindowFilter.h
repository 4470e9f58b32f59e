// Drops the focus and activation events of game windows behind the front one.
#pragma once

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
// behind-window cases and desktop_orca_play.
void install();

// Which window is in front; an empty function lets every event through.
void follow(FrontWindow front);

} // namespace screens::BehindWindowFilter
