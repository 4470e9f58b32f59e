// Every window of the game known by its name, created on its first show, at most once.
#pragma once

#include "WindowId.h"
#include "market/RandomSource.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace screens {

// The one owner of the game's windows; the windows and the rules' requests
// act on each other only through it.
class WindowRegistry {
public:
    // What end() does after every window is hidden: the game quits the
    // application's event loop; tests record that the program ended.
    using EndHandler = std::function<void()>;
    // Makes the random source of a new board: the game's draws from the
    // clock, tests' from a script.
    using RandomFactory = std::function<std::unique_ptr<market::RandomSource>()>;

    WindowRegistry(RandomFactory newRandomSource, EndHandler onEnd);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Creates the window in its design state if it is not loaded, makes it
    // visible, raises it and makes it the active window. Returns the window,
    // or nullptr once the program has ended.
    QWidget* show(WindowId id);

    // Takes the window off the screen; it keeps its state. When it was the
    // active window, the window shown before it that is still on the screen
    // becomes active, as when a dialog closes.
    void hide(WindowId id);

    // Destroys the window (safely, even from inside one of its own clicks).
    // A later show would create it anew.
    void unload(WindowId id);

    // Ends the program at once: every window is hidden, no later operation
    // does anything, and the end handler runs.
    void end();

    // The loaded window, or nullptr.
    QWidget* find(WindowId id) const;

    template <class W> W* findAs(WindowId id) const { return qobject_cast<W*>(find(id)); }
    template <class W> W* showAs(WindowId id) { return qobject_cast<W*>(show(id)); }

    bool hasEnded() const { return ended_; }

    std::unique_ptr<market::RandomSource> newRandomSource() const { return newRandomSource_(); }

private:
    QWidget* create(WindowId id);
    void forget(WindowId id);

    RandomFactory newRandomSource_;
    EndHandler onEnd_;
    std::array<QPointer<QWidget>, AllWindows.size()> windows_{};
    // The windows in the order they were last shown, the latest last.
    std::vector<WindowId> shownOrder_;
    bool ended_ = false;
};

} // namespace screens
