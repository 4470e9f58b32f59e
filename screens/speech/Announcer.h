// Tells a screen reader what has just happened, after it has read the window, changing nothing on
// the screen.
#pragma once

#include "ReaderVoice.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace screens {

// Speaks sentences for one window through the voice of the Qt the game is
// built with, timed so that they follow what the reader says of the window.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The window's announcer, made on first use as the window's child.
    static Announcer& of(QWidget& window);

    // Has the screen reader say text, after what the window says of itself:
    // at once in the active window; in a window that is not yet active (one
    // just shown) half a second after it becomes active, once the reader has
    // read it, or a second and a half later at the latest.
    void announce(const QString& text);

    // Whether a wait runs after which a sentence may be said.
    bool isWaiting() const { return waits_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget& window);
    void sayAfter(int milliseconds);
    void sayPending();

    QWidget& window_;
    std::unique_ptr<ReaderVoice> voice_;
    QStringList pending_;
    int waits_ = 0;
};

} // namespace screens
