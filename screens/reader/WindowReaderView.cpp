// A game window's role and state as the screen reader reads them.
#include "WindowReaderView.h"

#include "screens/widgets/GameWindow.h"

namespace screens {

WindowReaderView::WindowReaderView(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QAccessibleInterface* WindowReaderView::readerView(const QString&, QObject* object) {
    auto* window = qobject_cast<GameWindow*>(object);
    if (window == nullptr)
        return nullptr;
    // The role is settled once, from the window's id, when the view is made.
    return new WindowReaderView(window, isMessageWindow(window->id()) ? QAccessible::Dialog
                                                                      : QAccessible::Client);
}

QAccessible::State WindowReaderView::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The flag is only ever cleared here, never set: a visible window keeps what Qt says of it,
    // active or not.
    if (!widget()->isVisible())
        state.active = false;
    return state;
}

} // namespace screens
