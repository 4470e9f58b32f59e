// The screen reader's view of a game window: active only while on the screen.
#pragma once

#include <QAccessibleWidget>

namespace screens {

// Qt reports a window active as long as it or its platform holds it so; a
// compositor may send no deactivation for a window that was hidden (mutter 50
// with Qt 6.11; guarded by AccessibilityTest's hidden-window case), and the
// reader would find two active windows. A hidden window is never active here.
// The notice and the outcome windows are dialogs, read whole as they open.
class WindowReaderView final : public QAccessibleWidget {
public:
    WindowReaderView(QWidget* window, QAccessible::Role role);

    // The view of a game window, for QAccessible::installFactory; null for
    // any other object, which keeps Qt's own view.
    static QAccessibleInterface* readerView(const QString& className, QObject* object);

    QAccessible::State state() const override;
};

} // namespace screens
