// Keeps every top-level window at its own size in the pixels of its screen's scale.
#include "WindowScale.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace screens::platform {

namespace {

// Gives the window its own size at its screen's scale; true when it had another.
bool refit(QWidget& top) {
    QWindow* window = top.windowHandle();
    if (window == nullptr || window->size() == top.size())
        return false;
    // A window manager holds a window to its size hints, which are in the
    // screen's pixels: they go first, through a change that Qt passes on (it
    // drops a setting equal to its last one).
    if (top.minimumSize() == top.maximumSize()) {
        window->setMinimumSize(QSize(0, 0));
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window->setMinimumSize(top.minimumSize());
        window->setMaximumSize(top.maximumSize());
    }
    window->resize(top.size());
    // The widget kept its size, so its drawing buffer would keep its old
    // pixels (Qt 6.4): shrunk to one pixel, it is made anew at the window's
    // size in the new pixels before the next drawing.
    if (QBackingStore* store = top.backingStore())
        store->resize(QSize(1, 1));
    if (top.isVisible()) {
        // What Qt sends a window that moves to another screen, so that every
        // widget learns its new scale (Qt 6.4 sends nothing); and the whole
        // window drawn anew once Qt has its new size.
        QEvent changed(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(window, &changed);
        top.update();
    }
    return true;
}

class ScaleFollower : public QObject {
public:
    explicit ScaleFollower(QObject* parent) : QObject(parent) {
        pending_.setSingleShot(true);
        pending_.setInterval(0);
        connect(&pending_, &QTimer::timeout, this, &ScaleFollower::refitAll);
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, &ScaleFollower::watch);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window that moved to another screen, or whose screen's scale
        // changed (an event of its own from Qt 6.6 on).
        if (watched->isWindowType() && (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                        || event->type() == QEvent::DevicePixelRatioChange
#endif
                                        ))
            pending_.start();
        return QObject::eventFilter(watched, event);
    }

private:
    // A scale change shows on the screen as a new geometry in its own
    // pixels, or (Qt 6.4, by the fonts' resolution) as a new resolution.
    void watch(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, &pending_, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::logicalDotsPerInchChanged, &pending_,
                qOverload<>(&QTimer::start));
        connect(screen, &QScreen::physicalDotsPerInchChanged, &pending_,
                qOverload<>(&QTimer::start));
    }

    void refitAll() {
        for (QWidget* top : QApplication::topLevelWidgets())
            refit(*top);
    }

    QTimer pending_;
};

} // namespace

void followScaleChanges() {
    new ScaleFollower(qApp);
}

} // namespace screens::platform
