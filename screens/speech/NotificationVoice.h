// A screen reader's voice on a Qt without announcement events: a notification label.
#pragma once

#include "ReaderVoice.h"

#include <array>
#include <cstddef>

class QLabel;

namespace screens {

// A screen reader does not speak this Qt's alerts or text updates, so the
// window shows, for a moment and at no size, a label of the notification
// role holding the sentence, which the reader speaks as it appears. Nothing a
// sighted player sees changes.
class NotificationVoice final : public ReaderVoice {
public:
    explicit NotificationVoice(QWidget& window);
    void say(const QString& text) override;
    void windowHidden() override;

private:
    // Kept apart so that a reader still asking after one sentence gets it,
    // not the next.
    std::array<QLabel*, 4> labels_{};
    std::size_t next_ = 0;
};

} // namespace screens
