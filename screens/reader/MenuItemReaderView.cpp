// A menu item with a shortcut, as a screen reader sees it.
#include "MenuItemReaderView.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

namespace screens {

namespace {

// The letter after the single "&" of a text, in lower case; empty if none.
QString mnemonicLetter(const QString& text) {
    // Stops one short of the end, as a mark in the last place has no letter after it.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
        // Steps over the second half of "&&" so that it is not taken for a mark of its own: "A&&B
        // &C" skips the pair and gives "c".
        ++at;
    }
    return {};
}

// The text without its "&" marks, "&&" standing for one "&".
QString withoutMarks(const QString& text) {
    QString plain;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Drops the mark and keeps what follows it, so "&Uusi" becomes "Uusi" and "A&&B" becomes
        // "A&B". A lone "&" at the very end has nothing after it and is kept.
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        plain += text[at];
    }
    return plain;
}

// A key combination as desktop accelerators write it: "<Control><Shift>S", "F1".
QString acceleratorText(QKeyCombination key) {
    QString text;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        text += QLatin1String("<Control>");
    if (modifiers & Qt::ShiftModifier)
        text += QLatin1String("<Shift>");
    if (modifiers & Qt::AltModifier)
        text += QLatin1String("<Alt>");
    if (modifiers & Qt::MetaModifier)
        text += QLatin1String("<Super>");
    // Only the bare key is turned into text here, since the modifiers are already written above;
    // the whole combination would name them twice. The portable form does not change with the
    // user's language.
    return text + QKeySequence(key.key()).toString(QKeySequence::PortableText);
}

QMenu* menuOf(QAction* action) {
    // An action can be attached to several objects, such as a menu and a toolbar. The first menu
    // found is taken as the item's place.
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    return nullptr;
}

} // namespace

MenuItemReaderView::MenuItemReaderView(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

QAccessibleInterface* MenuItemReaderView::readerView(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // An action without a shortcut is turned away because keyBinding() reads the first combination
    // of the sequence, which an empty one does not have.
    if (!action || action->shortcut().isEmpty())
        return nullptr;
    QMenu* menu = menuOf(action);
    return menu ? new MenuItemReaderView(menu, action) : nullptr;
}

QString MenuItemReaderView::keyBinding() const {
    const QString item = mnemonicLetter(action_->text());
    const QString menu = mnemonicLetter(menu_->title());
    // The path needs both letters. If either is missing it stays empty, but the semicolons remain
    // so that each part keeps its place: an item "h" in a menu without a mark gives "h;;F1".
    const QString path =
        item.isEmpty() || menu.isEmpty() ? QString() : QStringLiteral("<Alt>%1:%2").arg(menu, item);
    // A shortcut of several combinations in a row is given by its first one alone.
    return item + u';' + path + u';' + acceleratorText(action_->shortcut()[0]);
}

bool MenuItemReaderView::isValid() const {
    // Both pointers turn null when their object is destroyed, so the view reports itself invalid
    // once either the menu or the action is gone. The other methods use them without a check.
    return menu_ && action_;
}

QObject* MenuItemReaderView::object() const {
    return action_;
}

QWindow* MenuItemReaderView::window() const {
    return menu_->window()->windowHandle();
}

QAccessibleInterface* MenuItemReaderView::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* MenuItemReaderView::parent() const {
    return QAccessible::queryAccessibleInterface(menu_);
}

QAccessibleInterface* MenuItemReaderView::child(int) const {
    return nullptr;
}

int MenuItemReaderView::childCount() const {
    return 0;
}

int MenuItemReaderView::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString MenuItemReaderView::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return withoutMarks(action_->text());
    case QAccessible::Accelerator:
        // This is the shortcut as the platform writes it for people, unlike the fixed form that
        // keyBinding() builds for readers to parse.
        return action_->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void MenuItemReaderView::setText(QAccessible::Text, const QString&) {}

QRect MenuItemReaderView::rect() const {
    // The menu gives the item's place in its own coordinates, while a reader expects those of the
    // screen, so the corner is mapped and the size kept.
    const QRect place = menu_->actionGeometry(action_);
    return {menu_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role MenuItemReaderView::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemReaderView::state() const {
    QAccessible::State state;
    // An item counts as invisible while its menu is closed, even if the action itself is visible.
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    return state;
}

void* MenuItemReaderView::interface_cast(QAccessible::InterfaceType type) {
    // The cast selects the action base before the type is lost in the void pointer. Every other
    // interface is answered with null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemReaderView::actionNames() const {
    return {pressAction()};
}

void MenuItemReaderView::doAction(const QString& actionName) {
    // A request for another action, or for a disabled item, does nothing.
    if (actionName != pressAction() || !action_->isEnabled())
        return;
    // The menu closes first because trigger() runs directly connected slots before it returns; in
    // the other order the menu would stay open until they had finished.
    menu_->hide();
    action_->trigger();
}

QStringList MenuItemReaderView::keyBindingsForAction(const QString& actionName) const {
    // The binding belongs to the press action, the only one that actionNames() offers.
    if (actionName != pressAction())
        return {};
    return {keyBinding()};
}

} // namespace screens
