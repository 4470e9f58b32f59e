// Many seeded random players, each a whole game of real clicks and keys,
// with every invariant checked after every event.
#include "Ledger.h"
#include "LentRandom.h"
#include "MonkeyPlayer.h"
#include "SeededRandom.h"
#include "WorldCheck.h"
#include "screens/Game.h"
#include "screens/WindowRegistry.h"
#include "screens/widgets/QtText.h"
#include "screens/windows/BoardWindow.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

using screens::WindowId;

// Events across all games; KURSSIRALLI_MONKEY_EVENTS sets a longer run.
constexpr long DefaultEvents = 20000;
constexpr long MaxEventsPerGame = 2000;

long eventBudget() {
    const char* text = std::getenv("KURSSIRALLI_MONKEY_EVENTS");
    const long events = text ? std::atol(text) : 0;
    return events > 0 ? events : DefaultEvents;
}

void flushEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Tally {
    long events = 0;
    long games = 0;
    long months = 0;
    long trades = 0;
    long notices = 0;
    long losses = 0;
    long wins = 0;
    long endsByPlayer = 0;
};

bool isMonthStep(const monkey::Action& action) {
    return action.presses() &&
           action.window == screens::toQString(screens::windowName(WindowId::Board)) &&
           action.target == screens::toQString(screens::BoardWindow::MonthButton);
}

// Which player plays a seed's game. Every other game is a rising market,
// played by a careful player among the random ones.
monkey::Style randomPlayer(bool bull) {
    return bull ? monkey::Style::Careful : monkey::Style::Random;
}
monkey::Style strategyPlayer(bool) {
    return monkey::Style::Strategy;
}

// Plays one seeded game to its end or to its share of events; false after
// the first broken rule, which it reports with the seed to replay it.
bool playGame(std::uint64_t seed, long events, monkey::Style (*player_for)(bool), Tally& tally) {
    const bool bull = seed % 2 == 0;
    monkey::SeededRandom market(seed, bull);
    monkey::MonkeyPlayer player(seed, player_for(bull));
    monkey::Ledger ledger; // outlives the windows, whose clicks it books
    int endCalls = 0;
    screens::Game game(testing_support::lend(market), [&endCalls] { ++endCalls; });
    screens::WindowRegistry& windows = game.windows();
    windows.show(WindowId::Start);
    flushEvents();

    bool afterFirstMonth = false;
    for (long event = 1; event <= events; ++event) {
        std::optional<market::BoardState> before;
        if (const auto* board = windows.findAs<screens::BoardWindow>(WindowId::Board))
            before = board->state();

        const monkey::Action action = player.act();
        flushEvents();
        ++tally.events;
        afterFirstMonth = afterFirstMonth || isMonthStep(action);
        tally.months += isMonthStep(action);

        const auto where = [&] {
            return QStringLiteral("seed %1, event %2, %3: ")
                .arg(seed)
                .arg(event)
                .arg(action.describe())
                .toStdString();
        };
        if (windows.hasEnded() != action.mustEnd() || endCalls > 1) {
            ADD_FAILURE() << where()
                          << (windows.hasEnded() ? "the program ended" : "it did not end");
            return false;
        }
        if (const QString broken = monkey::brokenRule(windows, afterFirstMonth);
            !broken.isEmpty()) {
            ADD_FAILURE() << where() << broken.toStdString();
            return false;
        }
        if (auto* board = windows.findAs<screens::BoardWindow>(WindowId::Board)) {
            if (const QString wrong = ledger.check(*board); !wrong.isEmpty()) {
                ADD_FAILURE() << where() << wrong.toStdString();
                return false;
            }
        }
        if (action.gesture == monkey::Gesture::Click && !action.targetEnabled && before) {
            const auto* board = windows.findAs<screens::BoardWindow>(WindowId::Board);
            if (!board || board->state() != *before) {
                ADD_FAILURE() << where() << "a click on a disabled button changed the board";
                return false;
            }
        }
        if (windows.hasEnded()) {
            ++tally.endsByPlayer;
            break;
        }
    }
    tally.trades += ledger.trades();
    tally.notices += windows.find(WindowId::Bankruptcy) != nullptr;
    tally.losses += windows.find(WindowId::Loss) != nullptr;
    tally.wins += windows.find(WindowId::Win) != nullptr;
    ++tally.games;
    return true;
}

// The offscreen platform says, for every show and menu, that it cannot raise
// windows or grab the keyboard; tens of thousands of events would bury the
// report under those lines.
QtMessageHandler standardHandler = nullptr;

void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, text);
    else
        std::cerr << text.toStdString() << '\n';
}

// Plays seeded games until the events run out; prints and returns the tally.
// A broken rule is a failure of the calling test.
Tally playGames(monkey::Style (*player_for)(bool)) {
    standardHandler = qInstallMessageHandler(dropOffscreenNotes);
    const long budget = eventBudget();
    Tally tally;
    for (std::uint64_t seed = 1; tally.events < budget; ++seed) {
        const bool fine =
            playGame(seed, std::min(MaxEventsPerGame, budget - tally.events), player_for, tally);
        flushEvents();
        if (!fine)
            break;
    }
    std::cout << tally.events << " events in " << tally.games << " games: " << tally.months
              << " month steps, " << tally.trades << " trades in the books, " << tally.endsByPlayer
              << " ended by the player, " << tally.notices << " with a bankruptcy, " << tally.losses
              << " lost, " << tally.wins << " won\n";
    qInstallMessageHandler(standardHandler);
    return tally;
}

TEST(Monkey, RandomPlayersBreakNoRuleOfTheGame) {
    const Tally tally = playGames(randomPlayer);
    // The players reach deep into the game, not only its start screen.
    EXPECT_GT(tally.months, 100);
    EXPECT_GT(tally.trades, 1000);
    EXPECT_GT(tally.notices, 0);
    EXPECT_GT(tally.losses, 0);
    EXPECT_GT(tally.endsByPlayer, 10);
}

TEST(Monkey, StrategyPlayersAlsoWinAndBreakNoRuleOfTheGame) {
    const Tally tally = playGames(strategyPlayer);
    // At least one game in twenty is won, so that the win window, its flows
    // and the books at a win are reached by play, not only by scripts.
    EXPECT_GT(tally.wins, 0);
    EXPECT_GE(tally.wins * 20, tally.games) << tally.wins << " of " << tally.games << " games won";
    EXPECT_GT(tally.losses, 0);
    EXPECT_GT(tally.endsByPlayer, 0);
}

} // namespace
