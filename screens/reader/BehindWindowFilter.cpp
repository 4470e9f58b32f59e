// Keeps the screen reader on the game window in front.
#include "BehindWindowFilter.h"

#include "screens/widgets/GameWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <utility>

namespace screens::BehindWindowFilter {

namespace {

QAccessible::UpdateHandler previous = nullptr;
FrontWindow front;

// Whether the event would make a game window behind the front one the
// reader's focus or its active window.
bool takesReaderBehind(QAccessibleEvent* event) {
    const bool focus = event->type() == QAccessible::Focus;
    const bool activation =
        event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
    if (!(focus || activation) || !front)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    if (widget == nullptr || qobject_cast<const GameWindow*>(widget->window()) == nullptr)
        return false;
    const QWidget* inFront = front();
    return inFront != nullptr && widget->window() != inFront &&
           (focus || widget->window()->isActiveWindow());
}

void pass(QAccessibleEvent* event) {
    if (takesReaderBehind(event))
        return;
    if (previous != nullptr) {
        previous(event);
        return;
    }
    // Without a handler Qt gives the event to the screen reader's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&pass);
}

} // namespace

void install() {
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&pass);
    if (before != &pass)
        previous = before;
}

bool deliverUnannounced(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || !event->spontaneous() || !front)
        return false;
    auto* window = qobject_cast<GameWindow*>(receiver);
    const QWidget* inFront = front();
    if (window == nullptr || inFront == nullptr || window == inFront)
        return false;
    QEvent own(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &own);
    return true;
}

void follow(FrontWindow inFront) {
    front = std::move(inFront);
}

} // namespace screens::BehindWindowFilter
