// A field as a screen reader reads it: read-only, its value and text the shown text.
#include "FieldReaderView.h"

#include "screens/widgets/FieldLabel.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace screens {

namespace {

// Name and description come from the label's accessible name and
// description; value and text are what it shows now.
class FieldView final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is plain static text, and the widget base supplies whatever this class does not
    // override.
    explicit FieldView(FieldLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // Only the value is replaced. Name, description and the other kinds still come from the
        // label through the base class.
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result is a void pointer, so the cast must pick the text base first: with two bases,
        // that part of the object lies at another address than the object itself, and the caller
        // would call through the wrong table.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the whole shown text, read-only, without selection.
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive while mid() takes a length, hence the subtraction: of "125",
        // offsets 1 to 3 give mid(1, 2), which is "25".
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
    // The whole text is reported as one run with no attributes, so a reader walking the runs is
    // done after one step.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QRect characterRect(int offset) const override {
        const QString shownText = shown();
        // The offset just past the last character is refused too, since at(offset) below needs an
        // existing character.
        if (offset < 0 || offset >= shownText.size())
            return QRect();
        const QFontMetrics metrics(label()->font());
        const QRect contents = label()->contentsRect();
        // The left edge is the width of all the text before the character: in "125", offset 2
        // starts where "12" ends.
        const QRect character(contents.left() + metrics.horizontalAdvance(shownText.left(offset)),
                              contents.top(), metrics.horizontalAdvance(shownText.at(offset)),
                              metrics.height());
        return QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        // Tries each character's rectangle in turn, so the answer agrees with characterRect(). A
        // point outside them all gives -1.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    // The cast holds because the constructor accepts nothing but a FieldLabel.
    const FieldLabel* label() const { return static_cast<const FieldLabel*>(widget()); }
    QString shown() const { return label()->readerText(); }
};

} // namespace

QAccessibleInterface* fieldReaderView(const QString& className, QObject* object) {
    // The name must match exactly, and this test is what allows the unchecked cast below. Qt asks
    // again with the names of base classes, so a class derived from FieldLabel can still arrive
    // here under this name.
    if (className != QLatin1String(FieldLabel::staticMetaObject.className()))
        return nullptr;
    return new FieldView(static_cast<FieldLabel*>(object));
}

} // namespace screens
