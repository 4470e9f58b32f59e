// The window registry and the window operations.
#include "WindowRegistry.h"

#include "BankruptcyNotice.h"
#include "BoardWindow.h"
#include "HelpWindow.h"
#include "LossWindow.h"
#include "StartWindow.h"
#include "WinWindow.h"
#include "market/RandomSource.h"

#include <QGuiApplication>
#include <algorithm>
#include <utility>

namespace screens {

namespace {

std::size_t indexOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

// A Wayland client can neither raise its windows nor, on a compositor without
// the activation protocol, activate them.
bool windowsRaiseOnRequest() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Makes a window on the screen the active one. Where asking is not enough, as
// on weston, which offers no activation protocol and may leave the keyboard
// with no window, it is mapped anew: that brings it to the front and active,
// and a hidden widget keeps its state.
void activate(QWidget& window) {
    window.activateWindow();
    if (!window.isActiveWindow() && !windowsRaiseOnRequest()) {
        window.hide();
        window.show();
    }
}

} // namespace

WindowRegistry::WindowRegistry(RandomFactory newRandomSource, EndHandler onEnd)
    : newRandomSource_(std::move(newRandomSource)), onEnd_(std::move(onEnd)) {}

WindowRegistry::~WindowRegistry() {
    for (auto& window : windows_)
        delete window.data();
}

QWidget* WindowRegistry::create(WindowId id) {
    switch (id) {
#define KURSSIRALLI_CREATE(id, cls, name, word)                                                    \
    case WindowId::id:                                                                             \
        return new cls(*this);
        KURSSIRALLI_WINDOWS(KURSSIRALLI_CREATE)
#undef KURSSIRALLI_CREATE
    }
    return nullptr;
}

QWidget* WindowRegistry::show(WindowId id) {
    if (ended_)
        return nullptr;
    auto& slot = windows_[indexOf(id)];
    if (!slot)
        slot = create(id);
    const bool wasVisible = slot->isVisible();
    forget(id);
    shownOrder_.push_back(id);
    slot->show();
    slot->raise();
    // A window just mapped comes to the front and active by itself.
    if (wasVisible)
        activate(*slot);
    else
        slot->activateWindow();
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
    const auto next = std::find_if(shownOrder_.rbegin(), shownOrder_.rend(),
                                   [this](WindowId shown) { return find(shown)->isVisible(); });
    if (next == shownOrder_.rend())
        return;
    activate(*find(*next));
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
