// Invariants of the windows and the board, read from the widgets themselves.
#include "WorldCheck.h"

#include "market/AmountText.h"
#include "market/CompanyTable.h"
#include "screens/WindowRegistry.h"
#include "screens/widgets/QtText.h"
#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace monkey {

namespace {

using screens::toQString;

// Reads live widgets and returns a text for the first rule found broken, or an empty string when
// all of them hold. brokenRule is the entry: it checks the set of windows first, then hands a
// loaded board to boardProblem, which passes each amount field to fieldProblem. Each failure
// returns at once, so a later check may rely on the earlier ones having held. Nothing here changes
// a window or the game state.
QString nameOf(screens::WindowId id) {
    return toQString(screens::windowName(id));
}

// A field shows an amount text, and exactly the text of the state.
QString fieldProblem(const QWidget& board, std::string_view field, const std::string& state) {
    // The search goes by object name and type, so a widget of this name that is not a QLabel also
    // counts as a missing field.
    const auto* label = board.findChild<QLabel*>(toQString(field));
    if (label == nullptr)
        return QStringLiteral("no field %1").arg(toQString(field));
    const QString text = label->text();
    // The format is tested before the comparison, so a malformed text is reported even when the
    // field and the state agree on it.
    if (!market::isAmountText(text.toStdString()))
        return QStringLiteral("%1 shows \"%2\", not an amount text").arg(toQString(field), text);
    if (text.toStdString() != state)
        return QStringLiteral("%1 shows \"%2\" but the state holds \"%3\"")
            .arg(toQString(field), text, QString::fromStdString(state));
    return {};
}

QString boardProblem(const screens::BoardWindow& board, bool afterFirstMonth) {
    const market::BoardState& state = board.state();
    if (QString problem = fieldProblem(board, screens::BoardWindow::MoneyField, state.money);
        !problem.isEmpty())
        return problem;
    // Rows pair by index: CompanyControls[r] names the widgets that must show state.rows[r].
    for (std::size_t r = 0; r < market::CompanyCount; ++r) {
        const screens::CompanyControlNames& controls = screens::CompanyControls[r];
        const market::CompanyRow& row = state.rows[r];
        for (const auto& [field, text] :
             {std::pair{controls.price, row.price}, std::pair{controls.holding, row.holding}})
            if (QString problem = fieldProblem(board, field, text); !problem.isEmpty())
                return problem;

        // By this point the holding equals the label's text and has passed isAmountText, so it is
        // parsed as an amount.
        const double holding = market::readAmount(row.holding);
        // The comma is the decimal sign: "1,5" fails by its comma and "-1" by its first character.
        if (row.holding.find(',') != std::string::npos || row.holding.front() == '-')
            return QStringLiteral("holding %1 is \"%2\", not a whole number of at least 0")
                .arg(toQString(controls.holding), QString::fromStdString(row.holding));

        const auto* buy = board.findChild<QPushButton*>(toQString(controls.buy));
        const auto* sell = board.findChild<QPushButton*>(toQString(controls.sell));
        const auto* fall = board.findChild<QWidget*>(toQString(controls.fallArrow));
        const auto* rise = board.findChild<QWidget*>(toQString(controls.riseArrow));
        if (!buy || !sell || !fall || !rise)
            return QStringLiteral("row %1 lacks a control").arg(r + 1);
        // The sell button is judged by the holding itself, disabled at 0 and enabled from 1. The
        // comparison with the state's flag below could not show a flag that is itself wrong.
        if (sell->isEnabled() != (holding >= 1))
            return QStringLiteral("%1 is %2 with holding %3")
                .arg(toQString(controls.sell), sell->isEnabled() ? "enabled" : "disabled",
                     QString::fromStdString(row.holding));
        if (buy->isEnabled() != row.buyEnabled || sell->isEnabled() != row.sellEnabled)
            return QStringLiteral("row %1 buttons differ from the state").arg(r + 1);
        // isHidden reads the arrow's own setting. isVisible would be false for both arrows
        // whenever the board itself is hidden, and this check also runs on a hidden board.
        const bool fallShown = !fall->isHidden();
        const bool riseShown = !rise->isHidden();
        if (fallShown != row.fallArrowVisible || riseShown != row.riseArrowVisible)
            return QStringLiteral("row %1 arrows differ from the state").arg(r + 1);
        const int arrows = int(fallShown) + int(riseShown);
        // Both arrows together count 2 and fail in either phase; a month that has run needs
        // exactly 1, even if the price stood still.
        if (arrows != (afterFirstMonth ? 1 : 0))
            return QStringLiteral("row %1 shows %2 arrows %3 the first month")
                .arg(r + 1)
                .arg(arrows)
                .arg(afterFirstMonth ? "after" : "before");
    }
    return {};
}

} // namespace

QString brokenRule(const screens::WindowRegistry& windows, bool afterFirstMonth) {
    // Each window exists at most once, and it is the one the registry knows.
    for (screens::WindowId id : screens::AllWindows) {
        int copies = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == nameOf(id)) {
                ++copies;
                // topLevelWidgets lists hidden windows too, so a leftover copy is caught even when
                // it is off the screen. The pointer comparison also fails when the registry has no
                // window for this id.
                if (widget != windows.find(id))
                    return QStringLiteral("a %1 the registry does not know").arg(nameOf(id));
            }
        if (copies > 1)
            return QStringLiteral("%1 copies of %2").arg(copies).arg(nameOf(id));
    }

    int visible = 0;
    for (screens::WindowId id : screens::AllWindows)
        if (const QWidget* window = windows.find(id); window && window->isVisible())
            ++visible;
    // The two rules mirror each other: a running game needs at least one visible window, an ended
    // one must have none.
    if (!windows.hasEnded() && visible == 0)
        return QStringLiteral("running with no window visible");
    if (windows.hasEnded() && visible > 0)
        return QStringLiteral("ended with a window still visible");

    const QWidget* loss = windows.find(screens::WindowId::Loss);
    const QWidget* win = windows.find(screens::WindowId::Win);
    if (loss && win)
        return QStringLiteral("both the loss and the win window are loaded");
    const QWidget* board = windows.find(screens::WindowId::Board);
    // The board may stay loaded after a win or a loss, as long as it is hidden. The start screen
    // is treated more strictly below: there it is enough that both are loaded.
    if ((loss || win) && board && board->isVisible())
        return QStringLiteral("the board is visible after the game's outcome");
    if (windows.find(screens::WindowId::Start) && board)
        return QStringLiteral("the start screen is loaded beside the board");

    if (const auto* notice = windows.find(screens::WindowId::Bankruptcy);
        notice && notice->isVisible()) {
        const auto* company =
            notice->findChild<QLabel*>(toQString(screens::BankruptcyNotice::CompanyName));
        // A missing label leaves this false, so it is reported the same way as an unknown name.
        bool known = false;
        for (const market::Company& row : market::CompanyTable)
            known = known || (company && company->text() == toQString(row.name));
        if (!known)
            return QStringLiteral("the notice names no company");
    }

    // Without a loaded board there are no amounts to check, and the result is empty.
    if (const auto* form2 = windows.findAs<screens::BoardWindow>(screens::WindowId::Board))
        return boardProblem(*form2, afterFirstMonth);
    return {};
}

} // namespace monkey
