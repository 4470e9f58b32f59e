// Keeps every top-level window at its own size in the pixels of its screen's scale.
#include "WindowScale.h"

#include "WindowActivation.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace screens::platform {

namespace {

// Holds a fixed-size window's size hints a pixel wider than its own size
// until the window manager has taken the first of two resizes, then sets
// them back to its size.
class WiderHints : public QObject {
public:
    WiderHints(QWindow& window, QSize own) : QObject(&window), window_(window), own_(own) {
        // One at a time: a later refit's takes over.
        delete window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
        setObjectName(name);
        window.installEventFilter(this);
        QTimer::singleShot(std::chrono::seconds(2), this, &WiderHints::end);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize &&
            static_cast<QResizeEvent*>(event)->size() == own_ + QSize(1, 1))
            end();
        return QObject::eventFilter(watched, event);
    }

private:
    void end() {
        window_.setMaximumSize(own_);
        deleteLater();
    }

    static constexpr const char* name = "widerHints";
    QWindow& window_;
    QSize own_;
};

// A window moved to another screen, or its screen's scale changed (an event
// of its own from Qt 6.6 on).
bool tellsOfNewScale(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event.type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return event.type() == QEvent::ScreenChangeInternal;
}

// Gives the window its own size at its screen's scale; true when it had another.
bool refit(QWidget& top) {
    QWindow* window = top.windowHandle();
    // A fixed-size window's own size is its fixed size: Qt may have resized
    // the widget to the window's old pixels at the new scale.
    const bool fixed = top.minimumSize() == top.maximumSize();
    const QSize own = fixed ? top.minimumSize() : top.size();
    if (window == nullptr)
        return false;
    if (window->size() == own && top.size() == own) {
        // Where the window keeps its size across the change (native Wayland,
        // whose sizes are the compositor's logical pixels), it is drawn anew
        // whole all the same: at 150 % on GNOME 50 (Qt 6.11) the widgets
        // drawn anew by themselves left a seam along the fields' edges, a
        // pixel of their old drawing at the new scale. Qt may take the new
        // scale for its buffer only after the change's events (drawn anew
        // at once only, the seam stayed in 1 of 3 runs): drawn anew again
        // a quarter of a second later.
        top.update();
        QTimer::singleShot(std::chrono::milliseconds(250), &top,
                           [window = &top] { window->update(); });
        return false;
    }
    if (fixed) {
        // A window manager holds a window to its size hints, which are in the
        // screen's pixels: they go first, through a change that Qt passes on
        // (it drops a setting equal to its last one).
        //
        // mutter (GNOME 50, through XWayland) keeps each window's size in its
        // own pixels across a change of scale, and leaves the window at its
        // old pixels when its hints stay fixed: they allow a pixel more until
        // the window manager has taken a first request, that pixel larger.
        // Guarded by desktop_mutter.
        window->setMinimumSize(QSize(0, 0));
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window->setMinimumSize(own);
        window->setMaximumSize(own + QSize(1, 1));
        window->resize(own + QSize(1, 1));
        new WiderHints(*window, own);
    }
    window->resize(own);
    if (top.size() != own)
        top.resize(own);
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

// How long after a change of scale the window manager may still take the
// activation away from the window that had it; and how long before Qt hears
// of the change it may already have done so.
constexpr auto Settling = std::chrono::seconds(3);
constexpr auto LostJustBefore = std::chrono::seconds(1);
// How often in one change the window is given its activation back.
constexpr int MostGivingsBack = 3;

class ScaleFollower : public QObject {
public:
    explicit ScaleFollower(QObject* parent) : QObject(parent) {
        pending_.setSingleShot(true);
        pending_.setInterval(0);
        connect(&pending_, &QTimer::timeout, this, &ScaleFollower::refitAll);
        settling_.setSingleShot(true);
        settling_.setInterval(Settling);
        connect(&settling_, &QTimer::timeout, this, [this] { keptActive_ = nullptr; });
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, &ScaleFollower::watch);
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                &ScaleFollower::activeWindowChanged);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!refitting_ && watched->isWindowType() && tellsOfNewScale(*event))
            noticed();
        return QObject::eventFilter(watched, event);
    }

private:
    // A scale change shows on the screen as a new geometry in its own
    // pixels, or (Qt 6.4, by the fonts' resolution) as a new resolution.
    void watch(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ScaleFollower::noticed);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScaleFollower::noticed);
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScaleFollower::noticed);
    }

    // A window manager may frame every window anew at a new scale, and then
    // leave none of them active: marco 1.26 (MATE) takes each window out of
    // its frame and puts it into a new one, and the keys go to no window.
    // The window that was active as the scale changed (or a moment before,
    // when the window manager was quicker than Qt to hear of it) is made
    // active again whenever, while the change settles, no window of the game
    // is. Guarded by desktop_marco_live_scale.
    void noticed() {
        if (!settling_.isActive()) {
            keptActive_ = QApplication::activeWindow();
            if (keptActive_ == nullptr &&
                std::chrono::steady_clock::now() - lostAt_ < LostJustBefore)
                keptActive_ = lastActive_;
            givenBack_ = 0;
        }
        settling_.start();
        pending_.start();
    }

    void activeWindowChanged(QWindow* window) {
        if (window != nullptr) {
            lastActive_ = QApplication::activeWindow();
            return;
        }
        lostAt_ = std::chrono::steady_clock::now();
        if (settling_.isActive())
            QTimer::singleShot(0, this, &ScaleFollower::giveActivationBack);
    }

    void giveActivationBack() {
        const auto stillWanted = [this] {
            return settling_.isActive() && keptActive_ != nullptr && keptActive_->isVisible() &&
                   QApplication::activeWindow() == nullptr;
        };
        if (!stillWanted() || givenBack_ >= MostGivingsBack)
            return;
        ++givenBack_;
        activate(*keptActive_, stillWanted);
    }

    // The events that a refit itself sends start no other.
    void refitAll() {
        refitting_ = true;
        for (QWidget* top : QApplication::topLevelWidgets())
            refit(*top);
        refitting_ = false;
        giveActivationBack();
    }

    QTimer pending_;
    QTimer settling_;
    bool refitting_ = false;
    QPointer<QWidget> keptActive_;
    QPointer<QWidget> lastActive_;
    std::chrono::steady_clock::time_point lostAt_;
    int givenBack_ = 0;
};

} // namespace

void followScaleChanges() {
    new ScaleFollower(qApp);
}

} // namespace screens::platform
