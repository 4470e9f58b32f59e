// Times a window's announcements to follow the screen reader's reading of the window and the
// player's last press.
#include "Announcer.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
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
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &Announcer::sayPending);
    window_.installEventFilter(this);
}

void Announcer::announce(const QString& text) {
    pending_ = text;
    waitAtLeast(window_.isActiveWindow() ? QuietMs : LongestWaitMs);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        wait_.start(std::max(ReaderSettleMs, QuietMs));
    if (event->type() == QEvent::Hide)
        voice_->windowHidden();
    return false;
}

void Announcer::waitAtLeast(int milliseconds) {
    wait_.start(std::max(milliseconds, wait_.remainingTime()));
}

void Announcer::sayPending() {
    const QString text = std::exchange(pending_, QString());
    if (window_.isVisible() && !text.isEmpty())
        voice_->say(text);
}

} // namespace screens
