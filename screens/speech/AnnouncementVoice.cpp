// Announcements through Qt's announcement event.
#include "AnnouncementVoice.h"

#include <QAccessible>
#include <QWidget>

namespace screens {

void AnnouncementVoice::say(const QString& text) {
    // The event can live on the stack because updateAccessibility() handles it before returning.
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
}

std::unique_ptr<ReaderVoice> ReaderVoice::forWindow(QWidget& window) {
    return std::make_unique<AnnouncementVoice>(window);
}

QAccessibleInterface* ReaderVoice::readerView(const QString&, QObject*) {
    // This voice creates no objects of its own, so there is nothing to give a view for.
    return nullptr;
}

} // namespace screens
