// The month step with scripted draws: prices, arrows, bankruptcies, recoveries and the end.
#include "market/MonthStep.h"

#include "RecordedRequests.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using market::BoardState;
using testing_support::RecordedRequests;
using testing_support::ScriptedRandom;

// Hands out numbers and records each reseed and draw in order, and what the
// board looked like at each draw.
class WatchingRandom final : public market::RandomSource {
public:
    // The board passed in must outlive this object, which keeps only a reference to it.
    explicit WatchingRandom(const BoardState& board) : board_(board) {}
    void reseedFromClock() override { events.emplace_back("reseed"); }
    double next() override {
        events.emplace_back("draw");
        // push_back stores a copy, so each entry keeps the board as it was at that draw even after
        // the step has changed it.
        boards.push_back(board_);
        // The test looks only at the order of events and the boards, so a constant inside the unit
        // interval is enough.
        return 0.4;
    }
    std::vector<std::string> events;
    std::vector<BoardState> boards;

private:
    // This must be a reference to the live board; a copy would never show a write made between two
    // draws.
    const BoardState& board_;
};

const std::vector<bool> AllFall(6, false);
const std::vector<bool> AllRise(6, true);
const std::vector<int> NoSteps(6, 0);

// Holds a board and the requests it caused. Tests adjust the state first and then call run, and
// both members carry over when run is called again.
struct Step {
    BoardState state = BoardState::initial();
    RecordedRequests requests;

    // Plays one month with a step in hundredths and a direction for each row. The random source is
    // new on each call, so the two counts below cover this month alone.
    void run(const std::vector<int>& steps, const std::vector<bool>& rises) {
        ScriptedRandom random;
        random.addMonth(steps, rises);
        market::monthStep(state, random, requests);
        EXPECT_EQ(random.reseeds(), 1u);
        // The number of draws is the same in a quiet month and in one with bankruptcies, so a
        // row's fate must not add or skip a draw.
        EXPECT_EQ(random.drawn(), 18u);
    }
};

TEST(MonthStep, MovesEveryPriceByItsStepAndShowsTheArrow) {
    Step step;
    // Steps are hundredths: row 0 rises from 3,35 by 0,05 to 3,4, and row 3 falls from 52,4 by
    // 19,99 to 32,41.
    step.run({5, 199, 999, 1999, 1199, 799}, {true, false, true, false, true, false});
    const char* prices[] = {"3,4", "10,06", "35,24", "32,41", "73,34", "29,51"};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& row = step.state.rows[i];
        EXPECT_EQ(row.price, prices[i]) << i;
        // The script lets the even rows rise and the odd rows fall.
        EXPECT_EQ(row.riseArrowVisible, i % 2 == 0);
        // Exactly one of the two arrows shows after a step, never both and never neither.
        EXPECT_NE(row.fallArrowVisible, row.riseArrowVisible);
        EXPECT_EQ(row.holding, "0");
    }
    EXPECT_EQ(step.state.money, "1000");
    EXPECT_TRUE(step.requests.log.empty());
}

TEST(MonthStep, ZeroStepStillWritesNormalForm) {
    Step step;
    step.run(NoSteps, AllRise);
    EXPECT_EQ(step.state.rows[3].price, "52,4");
    EXPECT_EQ(step.state.rows[5].price, "37,5");
    // The arrow follows the drawn direction, not the change in price, so it shows even when the
    // price stays put.
    EXPECT_TRUE(step.state.rows[3].riseArrowVisible);
}

TEST(MonthStep, ReseedsOnceThenDrawsEverythingBeforeAnyWrite) {
    BoardState state = BoardState::initial();
    state.rows[0].price = "0,5"; // bankrupts: its row changes in the step
    WatchingRandom random(state);
    RecordedRequests requests;
    market::monthStep(state, random, requests);
    std::vector<std::string> reseedThenDraws{"reseed"};
    reseedThenDraws.insert(reseedThenDraws.end(), 18, "draw");
    EXPECT_EQ(random.events, reseedThenDraws);
    // Without this check the loop below would pass on an empty list.
    ASSERT_EQ(random.boards.size(), 18u);
    BoardState before = BoardState::initial();
    before.rows[0].price = "0,5";
    // Had any row been written between two draws, a later snapshot would differ from the starting
    // board.
    for (const auto& seen : random.boards)
        EXPECT_EQ(seen, before);
}

// The floor is compared with the price before the move: 0,99 + 1,99 would give 2,98, well above
// the floor, yet the row still goes bankrupt. The arrow keeps the drawn direction although the
// price is then replaced.
TEST(MonthStep, BankruptcyUsesTheStartPriceAndKeepsTheArrow) {
    Step step;
    step.state.rows[0].price = "0,99";
    step.state.rows[0].holding = "7";
    step.state.rows[0].sellEnabled = true;
    // A rise of 1,99 would lift it above its floor; it goes bankrupt anyway.
    step.run({199, 0, 0, 0, 0, 0}, AllRise);
    const auto& row = step.state.rows[0];
    EXPECT_EQ(row.price, "3,1");
    EXPECT_EQ(row.holding, "0");
    EXPECT_FALSE(row.buyEnabled);
    EXPECT_FALSE(row.sellEnabled);
    EXPECT_TRUE(row.riseArrowVisible);
    EXPECT_FALSE(row.fallArrowVisible);
    // The seven shares are lost without any payment.
    EXPECT_EQ(step.state.money, "1000");
    EXPECT_EQ(step.requests.log, std::vector<std::string>{"notice Karkki King Oy"});
}

TEST(MonthStep, SeveralBankruptciesNoticeInBoardOrderThenLoss) {
    Step step;
    step.state.rows[1].price = "0,5";
    step.state.rows[4].price = "-3";
    step.state.rows[5].price = "19,99";
    step.state.money = "-0,01";
    step.run(NoSteps, AllFall);
    // Notices come in row order, here rows 1, 4 and 5, and the outcome of the game comes last.
    EXPECT_EQ(step.requests.log, (std::vector<std::string>{"notice Malio Oy", "notice Rambonia Oy",
                                                           "notice Mc Burger Oy", "loss"}));
    EXPECT_EQ(step.state.rows[1].price, "10");
    EXPECT_EQ(step.state.rows[4].price, "54,21");
    EXPECT_EQ(step.state.rows[5].price, "30");
}

// Limits: start price at the floor, at the recovery level, just past them.
struct LimitCase {
    // Counted from 0, while PrintTo shows it counted from 1.
    std::size_t row;
    const char* startPrice;
    bool bankrupt;
    bool buyAfter;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << "row " << c.row + 1 << " from " << c.startPrice;
}

class MonthStepLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(MonthStepLimits, ComparesStartPriceWithFloorAndRecovery) {
    const LimitCase c = GetParam();
    Step step;
    step.state.rows[c.row].price = c.startPrice;
    // Buying starts switched off, so finding it on afterwards can only mean that the step switched
    // it back on.
    step.state.rows[c.row].buyEnabled = false;
    step.run(NoSteps, AllRise);
    EXPECT_EQ(step.state.rows[c.row].price ==
                  std::string(market::CompanyTable[c.row].priceAfterBankruptcy),
              c.bankrupt);
    // The money stays at its initial 1000, which causes neither a loss nor a win, so a bankruptcy
    // notice is the only request possible.
    EXPECT_EQ(step.requests.log.size(), c.bankrupt ? 1u : 0u);
    EXPECT_EQ(step.state.rows[c.row].buyEnabled, c.buyAfter);
}

// Both comparisons are strict. In row 0 a start price of 1 survives and 0,99 does not; 3,2 leaves
// buying off and 3,21 restores it.
INSTANTIATE_TEST_SUITE_P(
    Table, MonthStepLimits,
    testing::Values(LimitCase{0, "1", false, false}, LimitCase{0, "0,99", true, false},
                    LimitCase{0, "3,2", false, false}, LimitCase{0, "3,21", false, true},
                    LimitCase{2, "5", false, false}, LimitCase{2, "4,99", true, false},
                    LimitCase{2, "26", false, false}, LimitCase{2, "26,01", false, true},
                    LimitCase{4, "54,22", false, false}, LimitCase{4, "54,23", false, true},
                    LimitCase{5, "30,22", false, false}, LimitCase{5, "30,23", false, true},
                    LimitCase{3, "-5", true, false}));

struct MoneyCase {
    const char* money;
    std::vector<std::string> requests;
};

void PrintTo(const MoneyCase& c, std::ostream* out) {
    *out << "money " << c.money;
}

class MonthStepMoney : public testing::TestWithParam<MoneyCase> {};

TEST_P(MonthStepMoney, EndsOnlyBelowZeroOrAboveTenThousand) {
    Step step;
    step.state.money = GetParam().money;
    step.run(NoSteps, AllRise);
    EXPECT_EQ(step.requests.log, GetParam().requests);
    EXPECT_EQ(step.state.money, GetParam().money);
}

// The limits themselves keep the game going: 0 and 10000 cause no request, while one cent beyond
// either of them ends it.
INSTANTIATE_TEST_SUITE_P(Table, MonthStepMoney,
                         testing::Values(MoneyCase{"0", {}}, MoneyCase{"10000", {}},
                                         MoneyCase{"-0,01", {"loss"}},
                                         MoneyCase{"10000,01", {"win"}},
                                         MoneyCase{"-5000", {"loss"}},
                                         MoneyCase{"250000", {"win"}}));

TEST(MonthStep, RecoveryReenablesBuyingAfterANegativePurchase) {
    Step step;
    // Sets by hand the flag that a purchase at a negative price leaves behind.
    step.state.rows[2].buyEnabled = false;
    step.run(NoSteps, AllRise);
    EXPECT_FALSE(step.state.rows[2].buyEnabled); // 25,25 is not above 26
    // The new price is a start price for the next step, and 30 lies above the recovery level of
    // 26.
    step.state.rows[2].price = "30";
    step.run(NoSteps, AllRise);
    EXPECT_TRUE(step.state.rows[2].buyEnabled);
}

} // namespace
