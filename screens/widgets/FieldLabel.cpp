// A field: the shown text and the word a screen reader reads after it.
#include "FieldLabel.h"

namespace screens {

FieldLabel::FieldLabel(QWidget* parent) : QLabel(parent) {}

void FieldLabel::setReaderAfterText(const QString& word) {
    afterText_ = word;
}

QString FieldLabel::readerText() const {
    return afterText_.isEmpty() ? text() : text() + QStringLiteral(", ") + afterText_;
}

} // namespace screens
