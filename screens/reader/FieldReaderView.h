// The screen reader's view of the board's fields.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace screens {

// The view of a FieldLabel, for QAccessible::installFactory: its name and
// description are the label's accessible ones, its value and text what the
// reader reads of it now (FieldLabel::readerText). Null for an object of any
// other class, which keeps Qt's own view.
QAccessibleInterface* fieldReaderView(const QString& className, QObject* object);

} // namespace screens
