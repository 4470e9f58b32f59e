// A field: a label whose current text a screen reader reads as its value.
#pragma once

#include <QLabel>

class QAccessibleInterface;

namespace screens {

// The money, a price or a holding. Its accessible name and description say
// what the field is; the screen reader's value and text are what it shows now.
class FieldLabel : public QLabel {
    Q_OBJECT
public:
    explicit FieldLabel(QWidget* parent);

    // The screen reader's view of a field, for QAccessible::installFactory;
    // null for an object of any other class, which keeps Qt's own view.
    static QAccessibleInterface* readerInterface(const QString& className, QObject* object);
};

} // namespace screens
