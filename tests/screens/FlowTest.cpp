// The flow between the start screen, the board and the help window, focus, and
// every way out of the game.
#include "GameFixture.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/HelpText.h"
#include "screens/windows/HelpWindow.h"
#include "screens/windows/OutcomeWindow.h"
#include "screens/windows/StartWindow.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace {

using screens::WindowId;

// Drives the windows by clicks and keys and checks which of them are visible, which is active,
// where the focus goes and whether the program has ended. Most tests begin with play(), which goes
// from the start screen to the board, and then read the result through visibleWindows() or
// tabOrder(). Activation is awaited after each change of window, because focus and shortcuts
// follow the active window. WayOutTest reuses these helpers to run one test body over every way of
// ending the game.
class FlowTest : public testing_support::GameFixture {
protected:
    // The objectNames that the focus visits on Tab presses, starting from the current one.
    QStringList tabOrder(int presses) {
        // The list begins with the current focus, so it holds one name more than there were
        // presses.
        QStringList names{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < presses; ++i) {
            // The focus is asked for anew on each turn, so each Tab goes to the widget the last
            // one reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

    QStringList visibleWindows() const {
        QStringList names;
        // The names come in the order of AllWindows, not in the order of showing or stacking;
        // expected lists must follow it. A window that is not loaded gives null and is skipped.
        for (WindowId id : screens::AllWindows)
            if (windows.find(id) && windows.find(id)->isVisible())
                names << windows.find(id)->objectName();
        return names;
    }

    // The board after "Pelaamaan" on the start screen.
    QWidget* play() {
        showActive(WindowId::Start);
        click(control(WindowId::Start, screens::StartWindow::PlayButton));
        QWidget* board = windows.find(WindowId::Board);
        EXPECT_TRUE(QTest::qWaitForWindowActive(board));
        return board;
    }
};

TEST_F(FlowTest, StartShowsTheStartScreenAloneFocusedOnPelaamaan) {
    showActive(WindowId::Start);
    EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
    // Three presses over three buttons end where they began, which shows that the focus goes round
    // and reaches nothing else.
    EXPECT_EQ(tabOrder(3), QStringList({"Command1", "Command2", "Command3", "Command1"}));
}

TEST_F(FlowTest, PelaamaanUnloadsTheStartScreenForTheBoard) {
    // A QPointer turns null when its object is destroyed, so it can tell a deleted window from one
    // that is merely hidden.
    QPointer<QWidget> start = showActive(WindowId::Start);
    QWidget* board = play();
    // An object given to deleteLater() is destroyed only when its deferred event is handled.
    // Sending those events here makes the deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start.isNull());
    EXPECT_EQ(windows.find(WindowId::Start), nullptr);
    EXPECT_EQ(visibleWindows(), QStringList{"Form2"});
    EXPECT_EQ(QApplication::activeWindow(), board);
    EXPECT_FALSE(ended);
}

TEST_F(FlowTest, BoardTabOrderIsItsOwnAndPassesOverDisabledButtons) {
    play();
    // Eight presses go once round the eight enabled buttons. The sell buttons are missing, as no
    // share is owned yet.
    EXPECT_EQ(tabOrder(8), QStringList({"Osta1", "Kuukausi", "Osta2", "osta3", "Osta4", "Osta5",
                                        "osta6", "Command1", "Osta1"}));
    // One share of each company enables all six sell buttons. The last click leaves the focus on
    // osta6, where the next list therefore begins.
    for (const char* buy : {"Osta1", "Osta2", "osta3", "Osta4", "Osta5", "osta6"})
        click(control(WindowId::Board, buy));
    // The eight buttons from before and the six sell buttons make a round of 14. Myy3 comes before
    // osta3, while for the other companies buying comes first.
    EXPECT_EQ(tabOrder(14),
              QStringList({"osta6", "myy6", "Command1", "Osta1", "Myy1", "Kuukausi", "Osta2",
                           "Myy2", "Myy3", "osta3", "Osta4", "myy4", "Osta5", "Myy5", "osta6"}));
}

TEST_F(FlowTest, InfoAndF1ShowOneHelpWindowInFront) {
    showActive(WindowId::Start);
    click(control(WindowId::Start, screens::StartWindow::HelpButton));
    QWidget* help = windows.find(WindowId::Help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // Tab has to leave the text box rather than be taken as input by it.
    EXPECT_EQ(tabOrder(2), QStringList({"Text1", "alkuun", "Text1"}));

    // Puts the start screen in front again, so that the second click must raise a help window that
    // is already open.
    QWidget* start = windows.find(WindowId::Start);
    start->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    click(control(WindowId::Start, screens::StartWindow::HelpButton));
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));

    // The help window does not belong to the start screen: it stays through "Pelaamaan".
    QWidget* board = play();
    EXPECT_EQ(visibleWindows(), QStringList({"Form2", "helppi"}));
    QTest::keyClick(board, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
    // The same pointer as at the beginning shows that F1 reused the window and did not build a
    // second one.
    EXPECT_EQ(windows.find(WindowId::Help), help);
}

TEST_F(FlowTest, HelpHidesWithItsButtonAndComesBackWhereItWasLeft) {
    QWidget* board = play();
    QTest::keyClick(board, Qt::Key_F1);
    auto* text = control<QPlainTextEdit>(WindowId::Help, screens::HelpWindow::RulesText);
    ASSERT_TRUE(QTest::qWaitForWindowActive(text->window()));
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    const int scrolled = text->verticalScrollBar()->value();
    // Guards the comparison further down: if the text had not scrolled, 0 would equal 0 even for a
    // window that forgot its position.
    EXPECT_GT(scrolled, 0);

    // The board it came from is active again, with no click on it.
    click(control(WindowId::Help, screens::HelpWindow::CloseButton));
    EXPECT_EQ(visibleWindows(), QStringList{"Form2"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QTest::keyClick(board, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(text->window()));
    EXPECT_EQ(text->verticalScrollBar()->value(), scrolled);

    // Closing it from its frame only hides it too.
    text->window()->close();
    EXPECT_EQ(visibleWindows(), QStringList{"Form2"});
    EXPECT_TRUE(QTest::qWaitForWindowActive(board));
    EXPECT_FALSE(ended);
}

TEST_F(FlowTest, BoardShortcutsActOnlyWhileTheBoardIsActive) {
    QWidget* board = play();
    QTest::keyClick(board, Qt::Key_F1);
    QWidget* help = windows.find(WindowId::Help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // The same key ends the game further down, once the board is active, so here it has to go
    // unheard.
    QTest::keyClick(help, Qt::Key_F12);
    EXPECT_FALSE(ended);

    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QTest::keyClick(board, Qt::Key_F12);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(visibleWindows().isEmpty());
}

TEST_F(FlowTest, HelpTextIsTwelveLinesEndingInCrLfInAReadOnlyBox) {
    showActive(WindowId::Help);
    auto* text = control<QPlainTextEdit>(WindowId::Help, screens::HelpWindow::RulesText);
    // The spaces at line ends and the spelling belong to the compared text. Tidying a line here
    // makes both comparisons below fail.
    const QStringList lines{
        "Pelissä on tarkoitus saada 10000 euroa ",
        "sijoittamalla eri osakkeisiin. ",
        "Joka tapahtuu painamalla osakkeen \"osta\" ",
        "nappia ja myynti tapahtuu painamalla \"myy\" ",
        "nappia.",
        "Kun painat \"seuraava kuukausi\" nappia ",
        "osakkeiden arvo saattaa muuttua.",
        "Jos rahasit ovat miinuksilla peli loppuu,",
        "joten tarkkaille rahojasi!!!",
        "Pelin on tehnyt ja tuottanut Lumiokka software ",
        "vounna 2001 palautetta osoitteeseen ",
        "palaute@lumiokka.fi",
    };
    EXPECT_EQ(QString::fromStdString(screens::helpText()), lines.join("\r\n") + "\r\n");
    // The box shows each line as a paragraph, with the empty one after the last CR LF.
    EXPECT_EQ(text->toPlainText(), lines.join('\n') + '\n');

    // Typing and deleting must both leave the text as it was, which is how the read-only state is
    // tested.
    QTest::keyClicks(text, "abc");
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), lines.join('\n') + '\n');
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
}

// The enumerators' order is also the order of the names in PrintTo. A new way needs a name there,
// a case in the test and an entry in the list of values.
enum class WayOut {
    StartLopetus,
    BoardLopetus,
    MenuLopetus,
    StartFrame,
    BoardFrame,
    LossOkByMouse,
    LossOkByKeyboard,
    LossFrame,
    WinOkByMouse,
    WinOkByKeyboard,
    WinFrame,
};

class WayOutTest : public FlowTest, public testing::WithParamInterface<WayOut> {
protected:
    // The window that an outcome's way out leaves by: the loss or the win window.
    WindowId outcomeWindow() const {
        // Every way that is not a loss gives the win window, including those from the start screen
        // and the board, so this is meant for the outcome ways only.
        const WayOut way = GetParam();
        const bool loss = way == WayOut::LossOkByMouse || way == WayOut::LossOkByKeyboard ||
                          way == WayOut::LossFrame;
        return loss ? WindowId::Loss : WindowId::Win;
    }

    // That window, shown over a bankruptcy notice.
    QWidget* outcome() {
        // The notice lies beneath, so the check for no visible windows also proves that ending
        // closes more than the window it was asked from.
        windows.show(WindowId::Bankruptcy);
        return showActive(outcomeWindow());
    }

    QPushButton* ok() {
        // The window is shown first because control() finds widgets only in a loaded window.
        outcome();
        return control<QPushButton>(outcomeWindow(), screens::OutcomeWindow::OkButton);
    }
};

TEST_P(WayOutTest, EndsTheProgramAtOnce) {
    // Each case only performs its way out; the expectations after the switch are shared by all.
    switch (GetParam()) {
    case WayOut::StartLopetus:
        showActive(WindowId::Start);
        click(control(WindowId::Start, screens::StartWindow::QuitButton));
        break;
    case WayOut::BoardLopetus:
        play();
        click(control(WindowId::Board, screens::BoardWindow::QuitButton));
        break;
    case WayOut::MenuLopetus: {
        // Alt+P opens the board's menu from the keyboard. The L that chooses the item goes to the
        // menu itself, so the menu must be on the screen first.
        QTest::keyClick(play(), Qt::Key_P, Qt::AltModifier);
        auto* menu = control<QMenu>(WindowId::Board, screens::BoardWindow::GameMenu);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_L);
        break;
    }
    case WayOut::StartFrame:
        showActive(WindowId::Start)->close();
        break;
    case WayOut::BoardFrame:
        play()->close();
        break;
    case WayOut::LossOkByMouse:
    case WayOut::WinOkByMouse:
        click(ok());
        break;
    case WayOut::LossOkByKeyboard:
    case WayOut::WinOkByKeyboard:
        // Space is sent straight to the button, so no mouse event takes part.
        QTest::keyClick(ok(), Qt::Key_Space);
        break;
    case WayOut::LossFrame:
    case WayOut::WinFrame:
        outcome()->windowHandle()->close();
        break;
    }
    // ended is set by the fixture's callback, while hasEnded() is what the windows themselves
    // report. Both must agree, and no window may stay visible.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(windows.hasEnded());
    EXPECT_TRUE(visibleWindows().isEmpty());
}

// Uses the enumerator's value as an index, so the names must stay in the enum's order and be as
// many.
void PrintTo(WayOut way, std::ostream* out) {
    const char* names[] = {"StartLopetus", "BoardLopetus",    "MenuLopetus",      "StartFrame",
                           "BoardFrame",   "LossOkByMouse",   "LossOkByKeyboard", "LossFrame",
                           "WinOkByMouse", "WinOkByKeyboard", "WinFrame"};
    *out << names[static_cast<int>(way)];
}

// A way left out of this list is not run, even if the switch has a case for it.
INSTANTIATE_TEST_SUITE_P(EveryWay, WayOutTest,
                         testing::Values(WayOut::StartLopetus, WayOut::BoardLopetus,
                                         WayOut::MenuLopetus, WayOut::StartFrame,
                                         WayOut::BoardFrame, WayOut::LossOkByMouse,
                                         WayOut::LossOkByKeyboard, WayOut::LossFrame,
                                         WayOut::WinOkByMouse, WayOut::WinOkByKeyboard,
                                         WayOut::WinFrame));

} // namespace
