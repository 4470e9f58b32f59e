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
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->minimumSize() == window->maximumSize() &&
                (window->windowState() & Spread)) {
                // After the compositor has had its say on the state.
                QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                    if (window && (window->windowState() & Spread))
                        window->setWindowState(window->windowState() & ~Spread);
                });
            }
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
