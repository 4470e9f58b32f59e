// Tells a screen reader what has just happened, without changing anything on the screen.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

class QAccessibleInterface;
class QLabel;
class QWidget;

namespace screens {

// Speaks sentences for one window. On a Qt with announcement events
// (6.8 and later) it sends one for the window; on an older Qt it shows, for
// a moment and at no size, a label of the notification role holding the
// sentence, which a screen reader speaks as it appears.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The window's announcer, made on first use as the window's child.
    static Announcer& of(QWidget& window);

    // Whether the object is one of the notification labels of an older Qt,
    // which are no part of what a window shows.
    static bool isNotice(const QObject& object);

    // The screen reader's view of those labels, a notification whose name is
    // the sentence, for QAccessible::installFactory; null for any other
    // object and on a Qt with announcement events.
    static QAccessibleInterface* readerInterface(const QString& className, QObject* object);

    // For tests, where no screen reader listens: ear hears every sentence
    // as it is said, with its window. Null stops it.
    using Ear = void (*)(const QWidget& window, const QString& text);
    static void setTestEar(Ear ear);

    // Has the screen reader say text, after what the window says of itself:
    // at once in the active window; in a window that is not yet active (one
    // just shown) half a second after it becomes active, once the reader has
    // read it, or a second and a half later at the latest.
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget& window);
    void sayPending();
    void say(const QString& text);

    QWidget& window_;
    QStringList pending_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Kept apart so that a reader still asking after one sentence gets it,
    // not the next.
    std::array<QLabel*, 4> notices_{};
    std::size_t next_ = 0;
#endif
};

} // namespace screens
