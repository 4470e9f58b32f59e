// A field: a label whose current text a screen reader reads as its value.
#pragma once

#include <QLabel>

namespace screens {

// The money, a price or a holding. Its accessible name and description say
// what the field is; the screen reader's value and text are what it shows now.
class FieldLabel : public QLabel {
    Q_OBJECT
public:
    explicit FieldLabel(QWidget* parent);

    // A word the screen reader reads after the shown text, as part of the
    // field's value and text (a price's way last month); empty for none.
    // Nothing on the screen changes.
    void setReaderAfterText(const QString& word);
    // The field as a screen reader reads it: the shown text and the word after it.
    QString readerText() const;

private:
    QString afterText_;
};

} // namespace screens
