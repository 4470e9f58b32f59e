// Keeps the screen reader on the game window in front.
#pragma once

#include <QWidget>
#include <functional>

namespace screens::ReaderFront {

// The game window brought to the front last; none while no window is shown.
using FrontWindow = std::function<const QWidget*()>;

// Passes Qt's accessibility events on, to the handler installed before or
// else to the screen reader's bridge, but not a focus or an activation in a
// game window behind the one in front. A window manager may activate such a
// window for a moment: when one step maps two windows (the notice and the
// loss), or gives the focus to the next window as the active one is hidden.
// The reader would read the window behind, then the front one again.
void install();

// Which window is in front; an empty function lets every event through.
void follow(FrontWindow front);

} // namespace screens::ReaderFront
