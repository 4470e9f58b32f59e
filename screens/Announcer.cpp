// Announcements to a screen reader: Qt's announcement event, or a notification label on older Qt.
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace screens {

namespace {

// Within this time a window just shown becomes active, unless the desktop
// gives it no focus; then the window speaks anyway.
constexpr int LongestWaitMs = 1500;

// A window that becomes active is read by the screen reader with its focus
// (Orca reads a dialog again as its focus comes); this much later the
// announcement follows what the reader said of the window.
constexpr int ReaderSettleMs = 500;

// The name of the notification labels; their interface is the notification's.
constexpr char NoticeName[] = "kuulutus";

Announcer::Ear testEar = nullptr;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// A notification label as a screen reader sees it: its sentence as its name.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

#endif

} // namespace

QAccessibleInterface* Announcer::readerInterface(const QString&, QObject* object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto* label = qobject_cast<QLabel*>(object);
    if (label && isNotice(*label))
        return new NotificationAccessible(label);
#else
    (void)object;
#endif
    return nullptr;
}

void Announcer::setTestEar(Ear ear) {
    testEar = ear;
}

bool Announcer::isNotice(const QObject& object) {
    return object.objectName() == QLatin1String(NoticeName);
}

Announcer& Announcer::of(QWidget& window) {
    if (auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    return *new Announcer(window);
}

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (QLabel*& notice : notices_) {
        // No size: it draws nothing and takes no click or focus.
        notice = new QLabel(&window_);
        notice->setObjectName(QLatin1String(NoticeName));
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->hide();
    }
#endif
}

void Announcer::announce(const QString& text) {
    pending_ << text;
    if (window_.isActiveWindow())
        sayPending();
    else
        QTimer::singleShot(LongestWaitMs, this, &Announcer::sayPending);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(ReaderSettleMs, this, &Announcer::sayPending);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A notice left showing would be spoken again when the window comes back.
    if (event->type() == QEvent::Hide)
        for (QLabel* notice : notices_)
            notice->hide();
#endif
    return false;
}

void Announcer::sayPending() {
    if (!window_.isVisible())
        return;
    for (const QString& text : std::exchange(pending_, {})) {
        say(text);
        if (testEar)
            testEar(window_, text);
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::say(const QString& text) {
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
}

#else

void Announcer::say(const QString& text) {
    QLabel* notice = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    for (QLabel* other : notices_)
        other->hide();
    notice->setText(text);
    notice->show();
}

#endif

} // namespace screens
