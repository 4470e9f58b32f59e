// The window registry and the window operations.
#include "Windows.h"

#include "Form1.h"
#include "Form2.h"
#include "Form4.h"
#include "Konkka.h"
#include "helppi.h"
#include "market/RandomSource.h"
#include "voitto.h"

#include <QScreen>
#include <algorithm>
#include <utility>

namespace screens {

namespace {

std::size_t indexOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

// A window's first place is fixed for a 96 dpi desktop; on a smaller screen,
// or at a larger scale, it could stand partly off screen. Move it only as far
// as it takes to stand whole on the screen (or, if larger, at its top-left).
void keepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QRect place = window->geometry();
    if (available.contains(place))
        return;
    place.moveLeft(
        std::max(available.left(), std::min(place.left(), available.right() + 1 - place.width())));
    place.moveTop(
        std::max(available.top(), std::min(place.top(), available.bottom() + 1 - place.height())));
    window->setGeometry(place);
}

} // namespace

Windows::Windows(RandomFactory newRandomSource, EndHandler onEnd)
    : newRandomSource_(std::move(newRandomSource)), onEnd_(std::move(onEnd)) {}

Windows::~Windows() {
    for (auto& window : windows_)
        delete window.data();
}

QWidget* Windows::create(WindowId id) {
    switch (id) {
#define KURSSIRALLI_CREATE(name)                                                                   \
    case WindowId::name:                                                                           \
        return new name(*this);
        KURSSIRALLI_WINDOWS(KURSSIRALLI_CREATE)
#undef KURSSIRALLI_CREATE
    }
    return nullptr;
}

QWidget* Windows::show(WindowId id) {
    if (ended_)
        return nullptr;
    auto& slot = windows_[indexOf(id)];
    if (!slot) {
        slot = create(id);
        keepOnScreen(slot.data());
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}

void Windows::hide(WindowId id) {
    if (QWidget* window = find(id))
        window->hide();
}

void Windows::unload(WindowId id) {
    auto& slot = windows_[indexOf(id)];
    if (!slot)
        return;
    QWidget* window = slot.data();
    slot = nullptr;
    window->hide();
    window->deleteLater();
}

void Windows::end() {
    if (ended_)
        return;
    ended_ = true;
    for (auto& window : windows_)
        if (window)
            window->hide();
    if (onEnd_)
        onEnd_();
}

QWidget* Windows::find(WindowId id) const {
    return windows_[indexOf(id)].data();
}

} // namespace screens
