// What a window may do with the game's windows: show, hide, unload them, or end the program.
#pragma once

#include "WindowId.h"

#include <QWidget>

namespace screens {

// The window operations, carried out by the one owner of the game's windows.
class WindowOperations {
public:
    // Creates the window in its design state if it is not loaded, makes it
    // visible, raises it and makes it the active window once the step that
    // shows it is done, unless that step shows another window after it. Returns the window,
    // or nullptr once the program has ended.
    virtual QWidget* show(WindowId id) = 0;

    // Takes the window off the screen; it keeps its state. When it was the
    // active window, the window shown before it that is still on the screen
    // becomes active, as when a dialog closes, once the step that hid it is
    // done, unless that step shows another window.
    virtual void hide(WindowId id) = 0;

    // Destroys the window (safely, even from inside one of its own clicks).
    // A later show would create it anew.
    virtual void unload(WindowId id) = 0;

    // Ends the program at once: every window is hidden, no later operation
    // does anything, and the end handler runs.
    virtual void end() = 0;

    // The loaded window, or nullptr.
    virtual QWidget* find(WindowId id) const = 0;

    template <class W> W* findAs(WindowId id) const { return qobject_cast<W*>(find(id)); }
    template <class W> W* showAs(WindowId id) { return qobject_cast<W*>(show(id)); }

protected:
    ~WindowOperations() = default;
};

} // namespace screens
