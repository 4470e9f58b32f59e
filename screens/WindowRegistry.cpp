// The window registry and the window operations.
#include "WindowRegistry.h"

#include "screens/kit/ReaderFront.h"

#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>

namespace screens {

namespace {

std::size_t indexOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

// A Wayland client can neither raise its windows nor, on a compositor without
// the activation protocol, activate them; X11 window managers activate a
// window on request.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// How long a compositor that offers activation may take to give it.
constexpr int ActivationWaitMs = 300;

// Maps a window anew: that brings it to the front and active on any
// compositor, and a hidden widget keeps its state.
void mapAnew(QWidget& window) {
    window.hide();
    window.show();
}

} // namespace

WindowRegistry::WindowRegistry(WindowMaker makeWindow, EndHandler onEnd)
    : makeWindow_(std::move(makeWindow)), onEnd_(std::move(onEnd)) {
    ReaderFront::follow([this]() -> const QWidget* {
        const std::optional<WindowId> front = latestVisible();
        return front ? find(*front) : nullptr;
    });
}

WindowRegistry::~WindowRegistry() {
    ReaderFront::follow({});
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
    // An X11 window manager activates a window as it maps it: when one step
    // maps two (the notice and the loss), both would take turns at being
    // active. Only the request below activates.
    slot->setAttribute(Qt::WA_ShowWithoutActivating, QGuiApplication::platformName() == "xcb");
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
    QWidget& window = *find(id);
    window.activateWindow();
    if (window.isActiveWindow() || !onWayland())
        return;
    // Qt asks the compositor for activation through its activation protocol,
    // where one is offered, and the answer comes later: only a window that is
    // still the one to be active, and did not become so, is mapped anew.
    QTimer::singleShot(ActivationWaitMs, &window, [this, id, &window] {
        if (!ended_ && !window.isActiveWindow() && latestVisible() == id)
            mapAnew(window);
    });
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
