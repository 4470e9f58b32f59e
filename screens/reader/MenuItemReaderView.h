// The screen reader's view of a menu item with a shortcut: its key binding in the three parts
// that readers parse.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace screens {

// A menu item as Qt shows it to a screen reader, but for its key binding:
// Qt gives the shortcut alone ("F1"), which Orca takes for the full path of
// menu keys and does not say (Orca 43 with Qt 6.4 on Debian 12). This item
// gives the mnemonic, the full path and the shortcut, as "h;<Alt>p:h;F1", and
// Orca says the shortcut with the item ("Helppi F1."). Guarded by
// SpokenTest's key bindings and desktop_orca_play's menu moments.
class MenuItemReaderView final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemReaderView(QMenu* menu, QAction* action);

    // The view of an action with a shortcut in a menu, for
    // QAccessible::installFactory; null for any other object, which keeps
    // Qt's own view.
    static QAccessibleInterface* readerView(const QString& className, QObject* object);

    // The item's key binding: mnemonic, full path and shortcut, as the
    // parts of the key binding a reader asks for.
    QString keyBinding() const;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

} // namespace screens
