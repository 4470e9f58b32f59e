// Every window of the game known by its name, created on its first show, at most once.
#pragma once

#include "screens/widgets/WindowOperations.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace screens {

// The one owner of the game's windows; the windows and the rules' requests
// act on each other only through its window operations.
class WindowRegistry final : public WindowOperations {
public:
    // What end() does after every window is hidden: the game quits the
    // application's event loop; tests record that the program ended.
    using EndHandler = std::function<void()>;
    // Makes the window of this id in its design state, for the registry to own.
    using WindowMaker = std::function<QWidget*(WindowId)>;

    WindowRegistry(WindowMaker makeWindow, EndHandler onEnd);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    QWidget* show(WindowId id) override;
    void hide(WindowId id) override;
    void unload(WindowId id) override;
    void end() override;
    QWidget* find(WindowId id) const override;

    bool hasEnded() const { return ended_; }

private:
    void forget(WindowId id);
    // Makes the window, which is on the screen, the active one, as the
    // desktop allows (screens/platform/WindowActivation.h).
    void activate(WindowId id);
    // The window shown last that is still on the screen, if any.
    std::optional<WindowId> latestVisible() const;

    WindowMaker makeWindow_;
    EndHandler onEnd_;
    std::array<QPointer<QWidget>, AllWindows.size()> windows_{};
    // The windows in the order they were last shown, the latest last.
    std::vector<WindowId> shownOrder_;
    bool ended_ = false;
};

} // namespace screens
