// Tells a screen reader what has just happened, after it has read the window and once the
// player's presses go quiet, changing nothing on the screen.
#pragma once

#include "ReaderVoice.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QWidget;

namespace screens {

// Speaks sentences for one window through the voice of the Qt the game is
// built with, timed so that they follow what the reader says of the window
// and so that a burst of presses is followed by its last sentence alone.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The window's announcer, made on first use as the window's child.
    static Announcer& of(QWidget& window);

    // Has the screen reader say text, after what the window says of itself,
    // in place of any sentence of this window not yet said: in the active
    // window once no other sentence has come for QuietMs; in a window that
    // is not yet active (one just shown) half a second after it becomes
    // active, once the reader has read it, or a second and a half later at
    // the latest.
    void announce(const QString& text);

    // Whether a sentence waits to be said.
    bool isWaiting() const { return wait_.isActive(); }

    // How long the presses must pause before the latest sentence is said.
    // Orca 48 and later drop an announcement that comes within a tenth of a
    // second of the one before; after this pause the latest one is never that close.
    static constexpr int QuietMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget& window);
    // Waits at least this long before saying the sentence.
    void waitAtLeast(int milliseconds);
    void sayPending();

    QWidget& window_;
    std::unique_ptr<ReaderVoice> voice_;
    QString pending_;
    QTimer wait_;
};

} // namespace screens
