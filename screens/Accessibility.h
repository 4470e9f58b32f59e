// What a screen reader hears: Finnish names and descriptions of the game's controls.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QApplication;
class QWidget;

namespace screens {

// Gives every control a player can reach or read the Finnish name and
// description of the window table's row that made it, as the control is
// first shown. The fields (the money, prices and holdings) get an
// accessible interface of their own that keeps their current text readable:
// the name says what the field is, its value and text are what it shows.
class Accessibility : public QObject {
    Q_OBJECT
public:
    // Installs the names and the fields' interface for the whole application;
    // call once, after the application object exists.
    static void install(QApplication& app);

    // What a window's table says of a control: an empty name keeps the
    // control's own text as its name. A field is read by its current text.
    struct Text {
        QString name;
        QString description;
        bool field = false;
    };
    static const Text* find(const QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Accessibility(QObject* parent);
    static QAccessibleInterface* fieldInterface(const QString& className, QObject* object);
};

} // namespace screens
