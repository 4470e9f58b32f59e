// What a screen reader gets through the game's front-window filter: each sentence said once.
#include "ReaderListening.h"
#include "design/PlayedGame.h"
#include "screens/reader/ScreenReader.h"
#include "screens/speech/Announcer.h"

#include <QAccessible>
#include <QMenu>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

using design::WindowId;

// A sentence the reader was given, and the window that said it.
struct Told {
    QString sentence;
    const QWidget* window;
};

// A focus or an activation the reader was told of: the window it is in, and
// whether the window reported itself active then, as the reader's bridge
// reads it while it passes the event on.
struct Reported {
    bool focus;
    const QWidget* window;
    bool active;
};

QList<Told> told;
QList<Reported> reported;

// Takes every accessibility event that passes the filter, in the reader's
// bridge's place. A sentence is an announcement (Qt 6.8 and later) or a
// notification that shows.
void listen(QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    QAccessibleInterface* view = event->accessibleInterface();
    if (widget == nullptr || view == nullptr)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        told.append(
            {static_cast<QAccessibleAnnouncementEvent*>(event)->message(), widget->window()});
#endif
    if (event->type() == QAccessible::ObjectShow && view->role() == QAccessible::Notification)
        told.append({view->text(QAccessible::Name), widget->window()});
    if (event->type() == QAccessible::Focus)
        reported.append({true, widget->window(), bool(view->state().active)});
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        reported.append({false, widget->window(), bool(view->state().active)});
}

// The sentences, each after the window that said it.
std::string sentences(const QList<Told>& list) {
    QStringList all;
    for (const Told& one : list)
        all << one.window->objectName() + QStringLiteral(": ") + one.sentence;
    return all.join(u'\n').toStdString();
}

class ReaderTest : public design::PlayedGame {
protected:
    void SetUp() override {
        told.clear();
        reported.clear();
        ASSERT_NO_FATAL_FAILURE(testing_support::listenAsAScreenReader());
        // The listener goes in beneath the filter, where the reader's bridge is.
        atStart = QAccessible::installUpdateHandler(&listen);
        ASSERT_NE(atStart, nullptr) << "the game starts without its reader filter";
        screens::reader::install();
        EXPECT_EQ(QAccessible::installUpdateHandler(atStart), atStart)
            << "the game starts with another filter than its reader's";
    }

    // The next test in this process finds the filter as the game left it.
    void TearDown() override { QAccessible::installUpdateHandler(atStart); }

    QAccessible::UpdateHandler atStart = nullptr;

    bool quiet() const { return testing_support::nothingLeftToSay(windows); }

    // Waits until the window is active and nothing more waits to be said.
    void settle(WindowId id) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(id)))
            << screens::windowName(id) << " never became active";
        ASSERT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
    }

    // A month on the board, and what it says said.
    void saidMonth(const std::vector<int>& steps, const std::vector<bool>& rises) {
        month(steps, rises);
        ASSERT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
    }

    void openHelpByF1() {
        QTest::keyClick(windows.find(WindowId::Board), Qt::Key_F1);
        settle(WindowId::Help);
    }
};

// What says a sentence, and how the player then leaves its window and comes back.
enum class Said { Trade, Month, Bankruptcy };
enum class Away { HelpByF1AndItsButton, HelpByMenuAndItsFrame, NoticeOkThenHelp };

struct SaidThenAway {
    const char* name;
    Said said;
    Away away;
};

void PrintTo(const SaidThenAway& step, std::ostream* out) {
    *out << step.name;
}

class SaidOnceTest : public ReaderTest, public testing::WithParamInterface<SaidThenAway> {
protected:
    // Makes the sentence; returns the window that says it.
    WindowId say(Said said) {
        switch (said) {
        case Said::Trade:
            press(WindowId::Board, "Osta1");
            break;
        case Said::Month:
            month({10, 5, 0, 0, 0, 0}, {true, false, true, true, true, true});
            break;
        case Said::Bankruptcy: {
            const std::vector<bool> firstFalls{false, true, true, true, true, true};
            saidMonth({199, 0, 0, 0, 0, 0}, firstFalls);
            saidMonth({99, 0, 0, 0, 0, 0}, firstFalls);
            told.clear();
            month(NoSteps, AllRise);
            return WindowId::Bankruptcy;
        }
        }
        return WindowId::Board;
    }

    void goAwayAndBack(Away away) {
        switch (away) {
        case Away::HelpByF1AndItsButton:
            openHelpByF1();
            press(WindowId::Help, "alkuun");
            break;
        case Away::HelpByMenuAndItsFrame: {
            QWidget* board = windows.find(WindowId::Board);
            QTest::keyClick(board, Qt::Key_P, Qt::AltModifier);
            auto* menu = board->findChild<QMenu*>();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            QTest::keyClick(menu, Qt::Key_H);
            settle(WindowId::Help);
            windows.find(WindowId::Help)->windowHandle()->close();
            break;
        }
        case Away::NoticeOkThenHelp:
            press(WindowId::Bankruptcy, "Command1");
            settle(WindowId::Board);
            openHelpByF1();
            press(WindowId::Help, "alkuun");
            break;
        }
        settle(WindowId::Board);
    }
};

TEST_P(SaidOnceTest, NothingIsSaidAgainWhenItsWindowBecomesActiveAgain) {
    playTo(WindowId::Board);
    ASSERT_NO_FATAL_FAILURE(settle(WindowId::Board));
    told.clear();

    const WindowId saidBy = say(GetParam().said);
    ASSERT_TRUE(QTest::qWaitFor([] { return !told.isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(settle(saidBy));
    ASSERT_EQ(told.size(), 1) << sentences(told);
    EXPECT_EQ(told.front().window, windows.find(saidBy));
    told.clear();

    ASSERT_NO_FATAL_FAILURE(goAwayAndBack(GetParam().away));
    EXPECT_TRUE(told.isEmpty()) << "said again: " << sentences(told);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayBack, SaidOnceTest,
    testing::Values(
        SaidThenAway{"TradeThenHelpByF1AndItsButton", Said::Trade, Away::HelpByF1AndItsButton},
        SaidThenAway{"TradeThenHelpByMenuAndItsFrame", Said::Trade, Away::HelpByMenuAndItsFrame},
        SaidThenAway{"MonthThenHelpByF1AndItsButton", Said::Month, Away::HelpByF1AndItsButton},
        SaidThenAway{"BankruptcyThenNoticeOkAndHelp", Said::Bankruptcy, Away::NoticeOkThenHelp}),
    [](const testing::TestParamInfo<SaidThenAway>& info) { return std::string(info.param.name); });

// The notice, shown again for a later bankruptcy, says that month alone: not
// the month it said before it was hidden.
TEST_F(ReaderTest, ANoticeShownAgainSaysItsNewMonthAlone) {
    playTo(WindowId::Board);
    // Karkki King Oy below its floor as the third month starts, Malio Oy as the fourth.
    const std::vector<bool> twoFall{false, false, true, true, true, true};
    ASSERT_NO_FATAL_FAILURE(saidMonth({199, 499, 0, 0, 0, 0}, twoFall));
    ASSERT_NO_FATAL_FAILURE(saidMonth({99, 499, 0, 0, 0, 0}, twoFall));
    told.clear();
    month({0, 499, 0, 0, 0, 0}, twoFall);
    ASSERT_NO_FATAL_FAILURE(settle(WindowId::Bankruptcy));
    ASSERT_EQ(told.size(), 1) << sentences(told);
    EXPECT_TRUE(told.front().sentence.contains("Karkki King Oy on väliaikaisesti konkurssissa"))
        << sentences(told);
    press(WindowId::Bankruptcy, "Command1");
    ASSERT_NO_FATAL_FAILURE(settle(WindowId::Board));
    told.clear();

    month(NoSteps, AllRise);
    ASSERT_NO_FATAL_FAILURE(settle(WindowId::Bankruptcy));
    ASSERT_EQ(told.size(), 1) << "said as the notice came back:\n" << sentences(told);
    EXPECT_TRUE(told.front().sentence.contains("Malio Oy on väliaikaisesti konkurssissa"))
        << sentences(told);
    EXPECT_FALSE(told.front().sentence.contains("Karkki King Oy on väliaikaisesti"))
        << sentences(told);
}

// The filter's two ways: a focus, and an activation, of the window behind
// the front one.
enum class Path { Focus, Activation };

void PrintTo(Path path, std::ostream* out) {
    *out << (path == Path::Focus ? "Focus" : "Activation");
}

class BehindTheFrontWindow : public ReaderTest, public testing::WithParamInterface<Path> {
protected:
    // What the reader was told of the window on this path: focus events, or
    // activations in which the window reported itself active.
    qsizetype toldOf(const QWidget* window, bool activeOnly) const {
        const bool focus = GetParam() == Path::Focus;
        return std::count_if(reported.begin(), reported.end(), [&](const Reported& r) {
            return r.focus == focus && r.window == window && (r.active || !activeOnly);
        });
    }
};

// The help window stands in front of the board; the platform activates the
// board behind it, then the help window again.
TEST_P(BehindTheFrontWindow, TellsTheReaderNothingOfTheWindowBehind) {
    QWidget* board = playTo(WindowId::Board);
    reported.clear();
    openHelpByF1();
    QWidget* help = windows.find(WindowId::Help);
    testing_support::activateByPlatform(board);
    ASSERT_TRUE(board->isActiveWindow());
    testing_support::activateByPlatform(help);
    ASSERT_TRUE(help->isActiveWindow());

    const bool focus = GetParam() == Path::Focus;
    EXPECT_EQ(toldOf(board, !focus), 0)
        << "the reader was told of Form2 behind helppi: " << (focus ? "a focus" : "it is active");
    // What the front window does reaches the reader: its focus each time it
    // becomes active, its activations.
    if (focus) {
        EXPECT_EQ(toldOf(help, false), 2) << "helppi's focus";
    } else {
        EXPECT_GE(toldOf(help, false), 2) << "helppi's activations";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, BehindTheFrontWindow,
                         testing::Values(Path::Focus, Path::Activation),
                         [](const testing::TestParamInfo<Path>& info) {
                             return info.param == Path::Focus ? "Focus" : "Activation";
                         });

} // namespace
