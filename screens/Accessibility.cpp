// Gives screen readers the Finnish names and descriptions that the windows' tables hold.
#include "Accessibility.h"

#include "GameWindow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace screens {

namespace {

// A field as a screen reader sees it: its name and description say what it
// is, its value and its text are what it shows now.
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    FieldAccessible(QLabel* label, const Accessibility::Text& text)
        : QAccessibleWidget(label, QAccessible::StaticText), text_(text) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return text_.name;
        case QAccessible::Description:
            return text_.description;
        case QAccessible::Value:
            return shown();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the whole shown text, read-only, without selection.
    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QRect characterRect(int offset) const override {
        const QString shownText = shown();
        if (offset < 0 || offset >= shownText.size())
            return QRect();
        const QFontMetrics metrics(label()->font());
        const QRect contents = label()->contentsRect();
        const QRect character(contents.left() + metrics.horizontalAdvance(shownText.left(offset)),
                              contents.top(), metrics.horizontalAdvance(shownText.at(offset)),
                              metrics.height());
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString shown() const { return label()->text(); }

    const Accessibility::Text text_;
};

} // namespace

Accessibility::Accessibility(QObject* parent) : QObject(parent) {}

void Accessibility::install(QApplication& app) {
    QAccessible::installFactory(&Accessibility::fieldInterface);
    app.installEventFilter(new Accessibility(&app));
}

const Accessibility::Text* Accessibility::find(const QWidget& control) {
    const auto* window = qobject_cast<const GameWindow*>(control.window());
    return window ? window->readerText(control) : nullptr;
}

QAccessibleInterface* Accessibility::fieldInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    const Text* text = label ? find(*label) : nullptr;
    return text && text->field ? new FieldAccessible(label, *text) : nullptr;
}

bool Accessibility::eventFilter(QObject* watched, QEvent* event) {
    // A control is polished once, before it is first shown, when it has its
    // name and its place in its window.
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    const Text* text = find(*control);
    if (!text)
        return false;
    if (text->field) {
        // A label asks for its interface as soon as it gets a text, before
        // it has a name; that plain one gives way to the field's.
        QAccessibleInterface* current = QAccessible::queryAccessibleInterface(control);
        if (current && !dynamic_cast<FieldAccessible*>(current))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        return false;
    }
    if (!text->name.isEmpty())
        control->setAccessibleName(text->name);
    if (!text->description.isEmpty())
        control->setAccessibleDescription(text->description);
    return false;
}

} // namespace screens
