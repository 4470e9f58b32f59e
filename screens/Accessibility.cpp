// Finnish names and descriptions of the game's controls for screen readers.
#include "Accessibility.h"

#include "Controls.h"
#include "WindowId.h"
#include "market/CompanyTable.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <array>
#include <string_view>

namespace screens {

namespace {

// One control of a window; an empty name keeps the control's own text.
struct ControlText {
    WindowId window;
    const char* control;
    const char* name;
    const char* description;
    bool field;
};

constexpr std::array<ControlText, 16> WindowControls{{
    {WindowId::Form1, "Image1", "Kurssiralli", "Pelin nimi", false},
    {WindowId::Form1, "Command1", "", "Aloittaa pelin", false},
    {WindowId::Form1, "Command3", "", "Näyttää peliohjeen", false},
    {WindowId::Form1, "Command2", "", "Lopettaa pelin", false},
    {WindowId::helppi, "Text1", "Peliohje", "Pelin säännöt ja tekijät", false},
    {WindowId::helppi, "alkuun", "", "Sulkee peliohjeen", false},
    {WindowId::Form2, "Raha", "Rahat", "Rahasi euroina", true},
    {WindowId::Form2, "Kuukausi", "", "Siirtää peliä kuukauden eteenpäin: kurssit muuttuvat",
     false},
    {WindowId::Form2, "Command1", "", "Lopettaa pelin", false},
    {WindowId::Form2, "Image1", "Kurssiralli", "Pelin nimi", false},
    {WindowId::Konkka, "yritys", "", "Konkurssiin mennyt yhtiö", false},
    {WindowId::Konkka, "Command1", "", "Sulkee ilmoituksen", false},
    {WindowId::Form4, "Command1", "", "Lopettaa pelin", false},
    {WindowId::voitto, "Command1", "", "Lopettaa pelin", false},
    {WindowId::voitto, "Image1", "Hurraava hahmo", "", false},
    {WindowId::voitto, "Image2", "Hurraava hahmo", "", false},
}};

// One control of every company row on the board; %1 is the company's name.
struct RowText {
    std::string_view market::RowControls::*control;
    const char* name;
    const char* description;
    bool field;
};

constexpr std::array<RowText, 6> CompanyControls{{
    {&market::RowControls::price, "%1:n kurssi", "Yhden osakkeen hinta euroina", true},
    {&market::RowControls::holding, "%1:n omistus", "Omistamiesi osakkeiden määrä kappaleina",
     true},
    {&market::RowControls::buy, "Osta %1", "Ostaa yhden osakkeen kurssin hinnalla", false},
    {&market::RowControls::sell, "Myy %1", "Myy yhden osakkeen kurssin hinnalla", false},
    {&market::RowControls::fallArrow, "%1:n kurssi laski", "Kurssi laski viime kuussa", false},
    {&market::RowControls::riseArrow, "%1:n kurssi nousi", "Kurssi nousi viime kuussa", false},
}};

QString key(const QString& window, const QString& control) {
    return window + QLatin1Char('/') + control;
}

const QHash<QString, Accessibility::Text>& texts() {
    static const QHash<QString, Accessibility::Text> table = [] {
        QHash<QString, Accessibility::Text> made;
        for (const ControlText& entry : WindowControls)
            made.insert(
                key(toQString(windowName(entry.window)), QString::fromUtf8(entry.control)),
                {QString::fromUtf8(entry.name), QString::fromUtf8(entry.description), entry.field});
        const QString board = toQString(windowName(WindowId::Form2));
        for (const market::Company& company : market::CompanyTable)
            for (const RowText& entry : CompanyControls)
                made.insert(key(board, toQString(company.controls.*entry.control)),
                            {QString::fromUtf8(entry.name).arg(toQString(company.name)),
                             QString::fromUtf8(entry.description), entry.field});
        return made;
    }();
    return table;
}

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

    const Accessibility::Text& text_;
};

} // namespace

Accessibility::Accessibility(QObject* parent) : QObject(parent) {}

void Accessibility::install(QApplication& app) {
    QAccessible::installFactory(&Accessibility::fieldInterface);
    app.installEventFilter(new Accessibility(&app));
}

const Accessibility::Text* Accessibility::find(const QWidget& control) {
    const auto found = texts().constFind(key(control.window()->objectName(), control.objectName()));
    return found == texts().cend() ? nullptr : &found.value();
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
