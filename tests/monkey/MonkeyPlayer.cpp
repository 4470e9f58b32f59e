// The random player: chooses among what the screen offers and sends real events.
#include "MonkeyPlayer.h"

#include "market/AmountText.h"
#include "market/CompanyTable.h"
#include "screens/widgets/ControlMaker.h"
#include "screens/widgets/GameWindow.h"
#include "screens/widgets/QtText.h"
#include "screens/widgets/WindowId.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/OutcomeWindow.h"
#include "screens/windows/StartWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace monkey {

namespace {

// The buttons whose click ends the program: "Lopetus" of the start screen and
// of the board, "OK" of the loss and win windows.
constexpr std::array<std::pair<screens::WindowId, std::string_view>, 4> EndingButtons{{
    {screens::WindowId::Start, screens::StartWindow::QuitButton},
    {screens::WindowId::Board, screens::BoardWindow::QuitButton},
    {screens::WindowId::Loss, screens::OutcomeWindow::OkButton},
    {screens::WindowId::Win, screens::OutcomeWindow::OkButton},
}};

bool isNamed(const QString& name, std::string_view constant) {
    return name == screens::toQString(constant);
}

bool isEndingButton(const QString& window, const QString& button) {
    for (const auto& [w, b] : EndingButtons)
        if (isNamed(window, screens::windowName(w)) && isNamed(button, b))
            return true;
    return false;
}

// Whether closing the window from its frame ends the program, as its window
// table says; the others only hide.
bool isEndingFrame(const QString& window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const auto* game = qobject_cast<const screens::GameWindow*>(widget);
            game != nullptr && game->objectName() == window)
            return game->frameClose() == screens::FrameClose::EndProgram;
    return false;
}

// The visible game windows in the game's own order of windows. Qt lists its
// top-level widgets in no fixed order, which would make a seed's game depend
// on where the windows happen to lie in memory.
std::vector<QWidget*> visibleGameWindows() {
    std::vector<QWidget*> visible;
    for (screens::WindowId id : screens::AllWindows) {
        const std::string_view name = screens::windowName(id);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() &&
                widget->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
                visible.push_back(widget);
    }
    return visible;
}

// A player's click on a menu item: the pointer glides onto the item from the
// menu's edge, then presses and releases. Qt takes a release on a menu whose
// pointer has not moved since the menu opened for a click that opened it,
// and only closes the menu.
void clickAsAPlayer(QMenu* menu, QPoint item) {
    constexpr int Steps = 8;
    const QPoint edge(1, item.y());
    for (int step = 1; step <= Steps; ++step)
        QTest::mouseMove(menu, edge + (item - edge) * step / Steps);
    QTest::mouseClick(menu, Qt::LeftButton, {}, item);
}

// How often each gesture is chosen against a click on an ordinary button (10).
// Gestures that end the game are rare, so that games run long.
constexpr double ButtonWeight = 10;
constexpr double MonthWeight = 15;
constexpr double EndingButtonWeight = 0.15;
constexpr double DisabledButtonWeight = 1;
constexpr double SpaceWeight = 4;
constexpr double EnterWeight = 2;
constexpr double TabWeight = 4;
constexpr double F1Weight = 2;
constexpr double F12Weight = 0.1;
constexpr double AltPWeight = 2;
constexpr double MenuBarWeight = 2;
constexpr double HidingCloseWeight = 2;
constexpr double EndingCloseWeight = 0.1;
constexpr double HelpItemWeight = 4;
constexpr double QuitItemWeight = 0.5;
constexpr double EscapeWeight = 3;
// The strategy player's weights on the board.
constexpr double StrategyBuyWeight = 40;
constexpr double StrategyRareWeight = 1;
constexpr double StrategyCashInWeight = 400;
constexpr double StrategyMargin = 1.02;
constexpr double StrategyAsideFactor = 0.02;

// One gesture the screen offers now: what it is and how to send it.
struct Choice {
    double weight;
    Action action;
    std::function<void()> send;
};

// Sends one of the choices, drawn by weight.
Action sendOne(std::vector<Choice>& choices, std::mt19937_64& random) {
    std::vector<double> weights;
    for (const Choice& choice : choices)
        weights.push_back(choice.weight);
    Choice& chosen =
        choices[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
    chosen.send();
    return chosen.action;
}

} // namespace

bool Action::presses() const {
    return gesture == Gesture::Click || gesture == Gesture::Space || gesture == Gesture::Enter;
}

bool Action::mustEnd() const {
    if (presses())
        return targetEnabled && isEndingButton(window, target);
    switch (gesture) {
    case Gesture::F12:
        return isNamed(window, screens::windowName(screens::WindowId::Board)) && windowActive;
    case Gesture::MenuItemClick:
    case Gesture::MenuKey:
        return isNamed(target, screens::BoardWindow::QuitItem);
    case Gesture::FrameClose:
        return isEndingFrame(window);
    default:
        return false;
    }
}

QString Action::describe() const {
    // In the order of Gesture.
    static const std::array<const char*, 12> names{
        "click", "Space",          "Enter",           "Tab",      "F1",  "F12",
        "Alt+P", "menu bar click", "menu item click", "menu key", "Esc", "frame close"};
    QString text = QString::fromLatin1(names[static_cast<std::size_t>(gesture)]) +
                   QStringLiteral(" on ") + window;
    if (!target.isEmpty())
        text +=
            QLatin1Char('/') + target + (targetEnabled ? QString() : QStringLiteral(" (disabled)"));
    return text;
}

bool MonkeyPlayer::canAfford(QWidget* window, const QString& button) const {
    const auto amount = [window](std::string_view field) {
        const auto* label = window->findChild<QLabel*>(screens::toQString(field));
        return label ? market::readAmount(label->text().toStdString()) : 0.0;
    };
    for (const screens::CompanyControlNames& names : screens::CompanyControls) {
        const std::string_view buy = names.buy;
        if (button == QLatin1String(buy.data(), qsizetype(buy.size())))
            return style_ == Style::Random ||
                   amount(screens::BoardWindow::MoneyField) >= amount(names.price);
    }
    return true;
}

double MonkeyPlayer::strategyWeight(QWidget* board, const QString& button) const {
    const auto amount = [board](std::string_view field) {
        const auto* label = board->findChild<QLabel*>(screens::toQString(field));
        return label ? market::readAmount(label->text().toStdString()) : 0.0;
    };
    const auto shows = [board](std::string_view arrow) {
        const auto* label = board->findChild<QLabel*>(screens::toQString(arrow));
        return label != nullptr && label->isVisibleTo(board);
    };
    double worth = amount(screens::BoardWindow::MoneyField);
    bool holds = false;
    for (const screens::CompanyControlNames& names : screens::CompanyControls) {
        worth += amount(names.holding) * amount(names.price);
        holds = holds || amount(names.holding) > 0;
    }
    // Past the win, with a margin: everything is sold, then a month wins.
    const bool cashIn = worth > market::WinAbove * StrategyMargin;
    if (isNamed(button, screens::BoardWindow::MonthButton))
        return cashIn && holds ? StrategyRareWeight : MonthWeight;
    for (const screens::CompanyControlNames& names : screens::CompanyControls) {
        if (isNamed(button, names.buy))
            return cashIn ? 0 : shows(names.fallArrow) ? StrategyBuyWeight : StrategyRareWeight;
        if (isNamed(button, names.sell))
            return cashIn ? StrategyCashInWeight : shows(names.riseArrow) ? StrategyRareWeight : 0;
    }
    return ButtonWeight;
}

int MonkeyPlayer::pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

Action MonkeyPlayer::act() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return actOnMenu(menu);
    const std::vector<QWidget*> visible = visibleGameWindows();
    return actOnWindow(visible.at(static_cast<std::size_t>(pick(int(visible.size())))));
}

Action MonkeyPlayer::actOnMenu(QWidget* menuWidget) {
    auto* menu = static_cast<QMenu*>(menuWidget);
    // The menu belongs to the board's menu bar.
    const QString window =
        menu->parentWidget() ? menu->parentWidget()->window()->objectName() : QString();
    std::vector<Choice> choices;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const bool quit = isNamed(item->objectName(), screens::BoardWindow::QuitItem);
        const QPoint centre = menu->actionGeometry(item).center();
        choices.push_back({quit ? QuitItemWeight : HelpItemWeight,
                           {Gesture::MenuItemClick, window, item->objectName()},
                           [menu, centre] { clickAsAPlayer(menu, centre); }});
    }
    choices.push_back(
        {HelpItemWeight,
         {Gesture::MenuKey, window, screens::toQString(screens::BoardWindow::HelpItem)},
         [menu] { QTest::keyClick(menu, Qt::Key_H); }});
    choices.push_back(
        {QuitItemWeight,
         {Gesture::MenuKey, window, screens::toQString(screens::BoardWindow::QuitItem)},
         [menu] { QTest::keyClick(menu, Qt::Key_L); }});
    choices.push_back({EscapeWeight, {Gesture::Escape, window, QString()}, [menu] {
                           QTest::keyClick(menu, Qt::Key_Escape);
                       }});
    return sendOne(choices, random_);
}

Action MonkeyPlayer::actOnWindow(QWidget* window) {
    // A user reaches a window by clicking on it, which makes it active.
    window->activateWindow();
    QCoreApplication::processEvents();
    const QString name = window->objectName();
    const bool active = QApplication::activeWindow() == window;
    // A strategy player on the board mostly trades and steps months; every
    // other gesture there stays possible, only rare.
    const bool planning =
        style_ == Style::Strategy && isNamed(name, screens::windowName(screens::WindowId::Board));
    const double aside = planning ? StrategyAsideFactor : 1;

    std::vector<Choice> choices;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || !canAfford(window, button->objectName()))
            continue;
        const bool enabled = button->isEnabled();
        const QString target = button->objectName();
        double weight = DisabledButtonWeight * aside;
        if (enabled && isEndingButton(name, target))
            weight = EndingButtonWeight * aside;
        else if (enabled && planning)
            weight = strategyWeight(window, target);
        else if (enabled)
            weight =
                isNamed(target, screens::BoardWindow::MonthButton) ? MonthWeight : ButtonWeight;
        choices.push_back({weight, {Gesture::Click, name, target, enabled}, [button] {
                               QTest::mouseClick(button, Qt::LeftButton);
                           }});
    }

    const std::size_t gestures = choices.size();
    // Keys go to the focused control of the active window, or to the window.
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    const auto key = [focused](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return [focused, k, modifiers] { QTest::keyClick(focused, k, modifiers); };
    };
    Action space{Gesture::Space, name, focused->objectName(), focused->isEnabled(), active};
    if (!qobject_cast<QAbstractButton*>(focused))
        space.target.clear();
    choices.push_back({SpaceWeight, space, key(Qt::Key_Space)});
    Action enter = space;
    enter.gesture = Gesture::Enter;
    choices.push_back({EnterWeight, enter, key(Qt::Key_Return)});
    choices.push_back({TabWeight, {Gesture::Tab, name, {}, true, active}, key(Qt::Key_Tab)});
    choices.push_back({F1Weight, {Gesture::F1, name, {}, true, active}, key(Qt::Key_F1)});
    choices.push_back({F12Weight, {Gesture::F12, name, {}, true, active}, key(Qt::Key_F12)});
    choices.push_back(
        {AltPWeight, {Gesture::AltP, name, {}, true, active}, key(Qt::Key_P, Qt::AltModifier)});
    if (auto* menuBar = window->findChild<QMenuBar*>()) {
        for (QAction* title : menuBar->actions()) {
            const QPoint centre = menuBar->actionGeometry(title).center();
            choices.push_back(
                {MenuBarWeight, {Gesture::MenuBarClick, name, {}, true, active}, [menuBar, centre] {
                     QTest::mouseClick(menuBar, Qt::LeftButton, {}, centre);
                 }});
        }
    }
    choices.push_back({isEndingFrame(name) ? EndingCloseWeight : HidingCloseWeight,
                       {Gesture::FrameClose, name, {}, true, active},
                       [window] { window->close(); }});
    for (std::size_t i = gestures; i < choices.size(); ++i)
        choices[i].weight *= aside;
    return sendOne(choices, random_);
}

} // namespace monkey
