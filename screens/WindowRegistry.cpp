// Shows, hides, unloads and ends the windows, each made on its first show.
#include "WindowRegistry.h"

#include "screens/platform/WindowActivation.h"
#include "screens/reader/ScreenReader.h"

#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

namespace screens {

namespace {

std::size_t indexOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

} // namespace

WindowRegistry::WindowRegistry(WindowMaker makeWindow, EndHandler onEnd)
    : makeWindow_(std::move(makeWindow)), onEnd_(std::move(onEnd)) {
    reader::follow([this]() -> const QWidget* {
        const std::optional<WindowId> front = latestVisible();
        return front ? find(*front) : nullptr;
    });
}

WindowRegistry::~WindowRegistry() {
    reader::follow({});
    for (auto& window : windows_)
        delete window.data();
}

QWidget* WindowRegistry::show(WindowId id) {
    if (ended_)
        return nullptr;
    auto& slot = windows_[indexOf(id)];
    if (!slot)
        slot = makeWindow_(id);
    const bool wasVisible = slot->isVisible();
    forget(id);
    shownOrder_.push_back(id);
    platform::prepareToShow(*slot);
    slot->show();
    slot->raise();
    // Made active once the step that showed it is done, unless that step
    // shows another window after it (the loss after the notice): asked for
    // at once, both would take turns at being active, each read anew by a
    // screen reader. A window just mapped comes to the front by itself.
    QTimer::singleShot(0, slot.data(), [this, id, wasVisible] {
        if (ended_ || latestVisible() != id)
            return;
        if (wasVisible)
            activate(id);
        else
            find(id)->activateWindow();
    });
    return slot.data();
}

void WindowRegistry::hide(WindowId id) {
    QWidget* window = find(id);
    if (!window)
        return;
    forget(id);
    const bool wasActive = window->isActiveWindow();
    window->hide();
    if (!wasActive)
        return;
    // Given back once the step that hid the window is done, unless that step
    // shows a window of its own (the loss after the board), as in show().
    if (const std::optional<WindowId> next = latestVisible())
        QTimer::singleShot(0, find(*next), [this, next = *next] {
            if (!ended_ && latestVisible() == next)
                activate(next);
        });
}

void WindowRegistry::activate(WindowId id) {
    platform::activate(*find(id), [this, id] { return !ended_ && latestVisible() == id; });
}

std::optional<WindowId> WindowRegistry::latestVisible() const {
    const auto latest = std::find_if(shownOrder_.rbegin(), shownOrder_.rend(),
                                     [this](WindowId shown) { return find(shown)->isVisible(); });
    if (latest == shownOrder_.rend())
        return std::nullopt;
    return *latest;
}

void WindowRegistry::forget(WindowId id) {
    std::erase(shownOrder_, id);
}

void WindowRegistry::unload(WindowId id) {
    auto& slot = windows_[indexOf(id)];
    if (!slot)
        return;
    QWidget* window = slot.data();
    slot = nullptr;
    forget(id);
    window->hide();
    window->deleteLater();
}

void WindowRegistry::end() {
    if (ended_)
        return;
    ended_ = true;
    for (auto& window : windows_)
        if (window)
            window->hide();
    if (onEnd_)
        onEnd_();
}

QWidget* WindowRegistry::find(WindowId id) const {
    return windows_[indexOf(id)].data();
}

} // namespace screens
