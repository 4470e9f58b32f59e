// Sets a fixed-size window back to its own size when Qt's Wayland frame maximizes it.
#include "WaylandFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace screens::platform {

namespace {

constexpr Qt::WindowStates Spread = Qt::WindowMaximized | Qt::WindowFullScreen;

class UnmaximizeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowStateChange && type != QEvent::Resize) ||
            !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->minimumSize() != window->maximumSize())
            return QObject::eventFilter(watched, event);
        if (type == QEvent::WindowStateChange && (window->windowState() & Spread)) {
            // After the compositor has had its say on the state.
            QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                if (window && (window->windowState() & Spread))
                    window->setWindowState(window->windowState() & ~Spread);
            });
        } else if (type == QEvent::Resize) {
            // Back at its own size, the frame may stand drawn in a buffer of
            // the spread size, shrunk into the window's place: seen under
            // mutter 50 with Qt 6.11 when the compositor's answer came late
            // (a busy machine), the window left blank with a small frame in
            // its corner until something drew it again. It is drawn anew
            // whole, which makes the buffer anew at its size.
            window->update();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepFixedSizesUnmaximized() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qApp->installEventFilter(new UnmaximizeFilter(qApp));
}

} // namespace screens::platform
