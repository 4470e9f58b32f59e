// A game window's state as the screen reader reads it.
#include "WindowReaderView.h"

#include <QWidget>

namespace screens {

WindowReaderView::WindowReaderView(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QAccessible::State WindowReaderView::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!widget()->isVisible())
        state.active = false;
    return state;
}

} // namespace screens
