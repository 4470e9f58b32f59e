// The screen reader's view of a game window: active only while on the screen.
#pragma once

#include <QAccessibleWidget>

namespace screens {

// Qt reports a window active as long as it or its platform holds it so; a
// compositor may send no deactivation for a window that was hidden (mutter 50
// with Qt 6.11), and the reader would find two active windows. A hidden
// window is never active here.
class WindowReaderView : public QAccessibleWidget {
public:
    WindowReaderView(QWidget* window, QAccessible::Role role);

    QAccessible::State state() const override;
};

} // namespace screens
