// A screen reader's voice on Qt 6.8 and later: Qt's announcement event.
#pragma once

#include "ReaderVoice.h"

namespace screens {

// Sends one announcement event for the window per sentence; nothing shows.
class AnnouncementVoice final : public ReaderVoice {
public:
    explicit AnnouncementVoice(QWidget& window) : window_(window) {}
    void say(const QString& text) override;

private:
    QWidget& window_;
};

} // namespace screens
