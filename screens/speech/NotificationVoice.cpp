// Announcements through notification labels of no size.
#include "NotificationVoice.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

namespace screens {

namespace {

// The name of the notification labels; their reader view is the notification's.
constexpr char LabelName[] = "kuulutus";

// A notification label as a screen reader sees it: its sentence as its name,
// and the application as its parent. Orca 43 says a notification's window
// first, and a dialog with its whole text: in the window, the sentence would
// bring the notice's or the outcome window's text back once more.
class NotificationReaderView : public QAccessibleWidget {
public:
    explicit NotificationReaderView(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

} // namespace

NotificationVoice::NotificationVoice(QWidget& window) {
    for (QLabel*& label : labels_) {
        // No size: it draws nothing and takes no click or focus.
        label = new QLabel(&window);
        label->setObjectName(QLatin1String(LabelName));
        label->setGeometry(0, 0, 0, 0);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
    }
}

void NotificationVoice::say(const QString& text) {
    QLabel* label = labels_[next_];
    next_ = (next_ + 1) % labels_.size();
    windowHidden();
    label->setText(text);
    label->show();
}

void NotificationVoice::windowHidden() {
    // A label left showing would be spoken again when the window comes back.
    for (QLabel* label : labels_)
        label->hide();
}

std::unique_ptr<ReaderVoice> ReaderVoice::forWindow(QWidget& window) {
    return std::make_unique<NotificationVoice>(window);
}

QAccessibleInterface* ReaderVoice::readerView(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->objectName() == QLatin1String(LabelName))
        return new NotificationReaderView(label);
    return nullptr;
}

} // namespace screens
