// Times a window's announcements to follow the screen reader's reading of the window.
#include "Announcer.h"

#include <QEvent>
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

} // namespace

Announcer& Announcer::of(QWidget& window) {
    if (auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    return *new Announcer(window);
}

Announcer::Announcer(QWidget& window)
    : QObject(&window), window_(window), voice_(ReaderVoice::forWindow(window)) {
    window_.installEventFilter(this);
}

void Announcer::announce(const QString& text) {
    pending_ << text;
    if (window_.isActiveWindow())
        sayPending();
    else
        sayAfter(LongestWaitMs);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::WindowActivate)
        sayAfter(ReaderSettleMs);
    if (event->type() == QEvent::Hide)
        voice_->windowHidden();
    return false;
}

void Announcer::sayAfter(int milliseconds) {
    ++waits_;
    QTimer::singleShot(milliseconds, this, [this] {
        --waits_;
        sayPending();
    });
}

void Announcer::sayPending() {
    if (!window_.isVisible())
        return;
    for (const QString& text : std::exchange(pending_, {}))
        voice_->say(text);
}

} // namespace screens
