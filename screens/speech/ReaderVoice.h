// How a window's sentences reach a screen reader on the Qt the game is built with.
#pragma once

#include <QString>
#include <memory>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace screens {

// Says sentences for one window, at once and nothing else. The build chooses
// one voice for its Qt (speech/CMakeLists.txt): Qt's announcement event
// (AnnouncementVoice, Qt 6.8 and later) or a notification label
// (NotificationVoice, older Qt). Each defines the two static functions below.
class ReaderVoice {
public:
    virtual ~ReaderVoice() = default;

    // Has the screen reader say text now.
    virtual void say(const QString& text) = 0;
    // The window has left the screen: nothing said before is to be read again.
    virtual void windowHidden() {}

    // The voice for window, which must outlive it.
    static std::unique_ptr<ReaderVoice> forWindow(QWidget& window);

    // The screen reader's view of the voice's own objects, for
    // QAccessible::installFactory; null for any other object.
    static QAccessibleInterface* readerView(const QString& className, QObject* object);
};

} // namespace screens
