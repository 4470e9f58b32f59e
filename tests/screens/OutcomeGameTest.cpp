// Whole games through real clicks with scripted months: bankruptcies, the loss and the win.
#include "GameFixture.h"
#include "market/CompanyTable.h"
#include "screens/widgets/QtText.h"
#include "screens/widgets/WindowId.h"
#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/OutcomeWindow.h"
#include "screens/windows/StartWindow.h"

#include <QLabel>
#include <QPushButton>
#include <string_view>
#include <vector>

namespace {

using screens::WindowId;

// Company rows on the board, top to bottom.
enum Row { KarkkiKing, Malio, Somero, Gigasofta, Rambonia, McBurger };

// Each test begins on the board of a new game: SetUp plays on from the start window, month scripts
// the moves and clicks the month through, and the tests then read the board's texts and the
// windows back. The expected sums rest on the opening values: money 1000, KarkkiKing at 3,35 and
// Gigasofta at 52,40.
class OutcomeGame : public testing_support::GameFixture {
protected:
    void SetUp() override {
        showActive(WindowId::Start);
        click(control<QPushButton>(WindowId::Start, screens::StartWindow::PlayButton));
        // The board is looked up after the click on the play button, and the pointer then serves
        // the whole test. A failed ASSERT in SetUp makes the framework skip the test body, so no
        // test runs on a null board.
        board = windows.find(WindowId::Board);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    }

    // One month in which the given rows move by these hundredths (a
    // negative count falls) and every other row stays where it is.
    void month(std::vector<std::pair<Row, int>> moves) {
        // Both lists are indexed by Row, as is CompanyControls, so the enum must keep the order of
        // the companies. A row given twice takes its last move.
        std::vector<int> steps(market::CompanyCount, 0);
        std::vector<bool> rises(market::CompanyCount, true);
        for (auto [row, hundredths] : moves) {
            // The sign is split off: -199 becomes a step of 199 with rises false, while 0 counts
            // as a rise of nothing.
            steps[row] = hundredths < 0 ? -hundredths : hundredths;
            rises[row] = hundredths >= 0;
        }
        // The moves must be queued before the click, because the click plays the month that uses
        // them.
        random.addMonth(steps, rises);
        click(button(screens::BoardWindow::MonthButton));
        expectAWindowOnScreen();
    }

    void clickTimes(std::string_view name, int times) {
        for (int i = 0; i < times; ++i)
            click(button(name));
        expectAWindowOnScreen();
    }

    static std::string_view buy(Row row) { return screens::CompanyControls[row].buy; }
    static std::string_view sell(Row row) { return screens::CompanyControls[row].sell; }
    static std::string_view price(Row row) { return screens::CompanyControls[row].price; }
    static std::string_view holding(Row row) { return screens::CompanyControls[row].holding; }

    QPushButton* button(std::string_view name) {
        return control<QPushButton>(WindowId::Board, name);
    }
    QString boardText(std::string_view name) {
        return control<QLabel>(WindowId::Board, name)->text();
    }
    QString noticeName() {
        return control<QLabel>(WindowId::Bankruptcy, screens::BankruptcyNotice::CompanyName)
            ->text();
    }

    // A window that has not been made counts as not shown, just like a hidden one.
    bool isShown(WindowId id) const {
        QWidget* window = windows.find(id);
        return window != nullptr && window->isVisible();
    }

    // Until the program ends, one of its windows is always on the screen.
    void expectAWindowOnScreen() const {
        if (ended)
            return;
        bool any = false;
        for (WindowId id : screens::AllWindows)
            any = any || isShown(id);
        EXPECT_TRUE(any);
    }

    // The outcome window has taken the board's place, alone of the two
    // outcomes; its "OK" ends the program and takes every window away.
    void expectOutcomeThenEndByOk(WindowId outcome, WindowId other) {
        QWidget* window = windows.find(outcome);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_FALSE(board->isVisible());
        // Null is stricter than hidden: the other outcome must not even have been made.
        EXPECT_EQ(windows.find(other), nullptr);
        EXPECT_FALSE(ended);

        click(control<QPushButton>(outcome, screens::OutcomeWindow::OkButton));
        EXPECT_TRUE(ended);
        for (WindowId id : screens::AllWindows)
            EXPECT_FALSE(isShown(id));
    }

    // Goes through the application's top-level widgets, hidden ones included, and not through the
    // registry, so that a second notice beside the registered one would be counted too.
    static int noticeWindows() {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() ==
                             screens::toQString(screens::windowName(WindowId::Bankruptcy))
                         ? 1
                         : 0;
        return count;
    }

    // Borrowed from the registry in SetUp; the fixture does not delete it.
    QWidget* board = nullptr;
};

TEST_F(OutcomeGame, BankruptcyShowsTheNoticeAndEmptiesTheRow) {
    clickTimes(buy(KarkkiKing), 3);
    // Two falls take the price from 3,35 by 1,99 and 0,37 to 0,99. The month that brings it there
    // shows no notice yet; the bankruptcy comes with the next step, even though that step moves no
    // price.
    month({{KarkkiKing, -199}});
    month({{KarkkiKing, -37}});
    EXPECT_EQ(boardText(price(KarkkiKing)), "0,99");
    EXPECT_EQ(windows.find(WindowId::Bankruptcy), nullptr);

    month({});
    ASSERT_TRUE(isShown(WindowId::Bankruptcy));
    EXPECT_EQ(noticeName(), "Karkki King Oy");
    EXPECT_EQ(boardText(price(KarkkiKing)), "3,1");
    EXPECT_EQ(boardText(holding(KarkkiKing)), "0");
    EXPECT_FALSE(button(buy(KarkkiKing))->isEnabled());
    EXPECT_FALSE(button(sell(KarkkiKing))->isEnabled());
    // Three shares at 3,35 cost 10,05, which leaves 989,95. The bankruptcy takes the shares
    // without paying anything back.
    EXPECT_EQ(boardText(screens::BoardWindow::MoneyField), "989,95");
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(ended);

    // The game goes on beside the notice; its "Ok" only hides it.
    click(button(buy(Malio)));
    EXPECT_EQ(boardText(holding(Malio)), "1");
    click(control<QPushButton>(WindowId::Bankruptcy, screens::BankruptcyNotice::OkButton));
    EXPECT_FALSE(isShown(WindowId::Bankruptcy));
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(ended);
}

TEST_F(OutcomeGame, TwoBankruptciesInOneStepLeaveOneNoticeWithTheLastName) {
    // Gigasofta goes from 52,40 by 19,99 and 12,42 to 19,99, so both rows are due for bankruptcy
    // in the same later step. Gigasofta is the lower row, and its name is the one that stays.
    month({{KarkkiKing, -199}, {Gigasofta, -1999}});
    month({{KarkkiKing, -37}, {Gigasofta, -1242}});
    EXPECT_EQ(boardText(price(Gigasofta)), "19,99");

    month({});
    ASSERT_TRUE(isShown(WindowId::Bankruptcy));
    EXPECT_EQ(noticeName(), "Gigasofta Oy");
    EXPECT_EQ(noticeWindows(), 1);
    EXPECT_FALSE(button(buy(KarkkiKing))->isEnabled());
    EXPECT_FALSE(button(buy(Gigasofta))->isEnabled());
    EXPECT_EQ(boardText(price(Gigasofta)), "50");
}

TEST_F(OutcomeGame, LaterBankruptcyRewritesTheOpenNoticeAndBringsItToTheFront) {
    month({{KarkkiKing, -199}, {Gigasofta, -1999}});
    month({{KarkkiKing, -37}});
    // This step does two things: KarkkiKing, at 0,99 since the month before, goes bankrupt, and
    // Gigasofta falls to 19,99, which makes it due in the next step.
    month({{Gigasofta, -1242}});
    QWidget* notice = windows.find(WindowId::Bankruptcy);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(noticeName(), "Karkki King Oy");
    ASSERT_TRUE(QTest::qWaitForWindowActive(notice));

    // The board is made active first, as otherwise the notice would still be in front from its
    // first showing and the last wait would prove nothing.
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    month({});
    EXPECT_EQ(windows.find(WindowId::Bankruptcy), notice);
    EXPECT_EQ(noticeName(), "Gigasofta Oy");
    EXPECT_TRUE(QTest::qWaitForWindowActive(notice));
    EXPECT_EQ(noticeWindows(), 1);
}

TEST_F(OutcomeGame, BankruptcyThatAlsoLosesLeavesTheNoticeBesideTheLossWindow) {
    month({{KarkkiKing, -199}});
    month({{KarkkiKing, -37}});
    // Nineteen shares at 52,40 leave 4,40, and the twentieth is still sold: 1000 - 1048 = -48. The
    // purchase comes after KarkkiKing's fall, so that bankruptcy and loss meet in one step.
    clickTimes(buy(Gigasofta), 20);
    EXPECT_EQ(boardText(screens::BoardWindow::MoneyField), "-48");

    month({});
    EXPECT_TRUE(isShown(WindowId::Bankruptcy));
    EXPECT_EQ(noticeName(), "Karkki King Oy");
    expectOutcomeThenEndByOk(WindowId::Loss, WindowId::Win);
}

TEST_F(OutcomeGame, MoneyBelowZeroAtTheStepLoses) {
    clickTimes(buy(Gigasofta), 20);
    // The rise makes the twenty shares worth far more than the debt, yet the game is lost: the
    // step looks at the money and not at the holdings.
    month({{Gigasofta, 1999}});
    EXPECT_EQ(windows.find(WindowId::Bankruptcy), nullptr);
    expectOutcomeThenEndByOk(WindowId::Loss, WindowId::Win);
}

TEST_F(OutcomeGame, MoneyBroughtBackToZeroOrAboveBeforeTheStepDoesNotLose) {
    clickTimes(buy(Gigasofta), 20);
    EXPECT_EQ(boardText(screens::BoardWindow::MoneyField), "-48");
    // One share sold at 52,40 lifts -48 to 4,40, so the debt is gone before the step looks at it.
    click(button(sell(Gigasofta)));
    EXPECT_EQ(boardText(screens::BoardWindow::MoneyField), "4,4");

    month({});
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(windows.find(WindowId::Loss), nullptr);
    EXPECT_FALSE(ended);
}

TEST_F(OutcomeGame, SellingAboveTenThousandWinsOnlyAtTheNextStep) {
    // Gigasofta falls to just above its floor, is bought up and then rises
    // by the most a month allows.
    month({{Gigasofta, -1999}});
    // 52,40 - 19,99 - 12,40 = 20,01. Two hundredths less would make the row bankrupt in the next
    // month and take the shares with it.
    month({{Gigasofta, -1240}});
    EXPECT_EQ(boardText(price(Gigasofta)), "20,01");
    // 49 shares cost 980,49 and leave 19,51. Ten rises of 19,99 then add 199,90 to the price.
    clickTimes(buy(Gigasofta), 49);
    for (int i = 0; i < 10; ++i)
        month({{Gigasofta, 1999}});
    EXPECT_EQ(boardText(price(Gigasofta)), "219,91");
    EXPECT_EQ(windows.find(WindowId::Win), nullptr);

    clickTimes("myy4", 49);
    // 49 shares at 219,91 bring 10775,59, and with the 19,51 left over that makes 10795,10. The
    // sale alone opens no window.
    EXPECT_EQ(boardText(screens::BoardWindow::MoneyField), "10795,1");
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(windows.find(WindowId::Win), nullptr);
    EXPECT_FALSE(ended);

    month({});
    expectOutcomeThenEndByOk(WindowId::Win, WindowId::Loss);
}

} // namespace
