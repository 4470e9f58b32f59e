// Buying and selling one share: money, holdings and the buttons' flags.
#include "market/Trading.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using market::BoardState;
using market::buy;
using market::sell;

// A board with row 0 set to the given price, holding and money.
BoardState boardWith(const char* money, const char* price, const char* holding) {
    BoardState state = BoardState::initial();
    state.money = money;
    state.rows[0].price = price;
    state.rows[0].holding = holding;
    // Keeps the flag in line with the holding, as buy and sell leave it, so that a board given
    // shares can also sell them.
    state.rows[0].sellEnabled = market::readAmount(holding) >= 1;
    return state;
}

TEST(Trading, BuyThenSellFromTheStart) {
    BoardState state = BoardState::initial();
    buy(state, 0);
    EXPECT_EQ(state.money, "996,65");
    EXPECT_EQ(state.rows[0].holding, "1");
    EXPECT_TRUE(state.rows[0].sellEnabled);
    EXPECT_TRUE(state.rows[0].buyEnabled);

    sell(state, 0);
    // Comparing whole boards shows that a sale undoes a purchase completely: money, holding and
    // the sell flag are all back.
    EXPECT_EQ(state, BoardState::initial());
}

TEST(Trading, EachRuleTouchesOnlyItsRowAndMoney) {
    // The money after buying two shares of a row at its start price and selling one.
    const char* moneyAfter[] = {"996,65", "987,95", "974,75", "947,6", "938,65", "962,5"};
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        BoardState state = BoardState::initial();
        // Two purchases and one sale leave a single share, so the net cost is one price: in row 4
        // that is 1000 - 61,35 = 938,65.
        buy(state, row);
        buy(state, row);
        sell(state, row);
        for (std::size_t other = 0; other < market::CompanyCount; ++other) {
            if (other != row) {
                // Compares the whole row, so a changed flag or arrow would be noticed as well as a
                // changed price or holding.
                EXPECT_EQ(state.rows[other], BoardState::initial().rows[other]);
            }
        }
        // Trading moves money and shares but leaves the price alone; prices change in the month
        // step.
        EXPECT_EQ(state.rows[row].price, BoardState::initial().rows[row].price);
        EXPECT_EQ(state.rows[row].holding, "1");
        EXPECT_EQ(state.money, moneyAfter[row]) << row;
    }
}

// One purchase from money 5 and holding 0: the money after it, and whether
// the buy button stays enabled; only a price below 0 disables it.
struct BuyCase {
    const char* price;
    const char* moneyAfter;
    bool buyStaysEnabled;
};

void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << "buying at " << c.price;
}

class BuyAtPrice : public testing::TestWithParam<BuyCase> {};

TEST_P(BuyAtPrice, DisablesBuyingOnlyBelowZero) {
    const BuyCase c = GetParam();
    BoardState state = boardWith("5", c.price, "0");
    buy(state, 0);
    EXPECT_EQ(state.money, c.moneyAfter);
    EXPECT_EQ(state.rows[0].holding, "1");
    EXPECT_EQ(state.rows[0].buyEnabled, c.buyStaysEnabled)
        << "buying at " << c.price << (c.buyStaysEnabled ? " disabled" : " left enabled")
        << " the buy button";
}

// The cases close in on zero from both sides: -0,01 pays the buyer a cent and disables buying,
// while a price of exactly 0 costs nothing and leaves it enabled.
INSTANTIATE_TEST_SUITE_P(Table, BuyAtPrice,
                         testing::Values(BuyCase{"-1,4", "6,4", false},
                                         BuyCase{"-0,01", "5,01", false}, BuyCase{"0", "5", true},
                                         BuyCase{"0,01", "4,99", true},
                                         BuyCase{"3,35", "1,65", true}));

TEST(Trading, BuyingAtANegativePriceAddsMoneyAndDisablesBuying) {
    BoardState state = boardWith("5", "-1,4", "0");
    buy(state, 0);
    EXPECT_EQ(state.money, "6,4");
    EXPECT_EQ(state.rows[0].holding, "1");
    EXPECT_FALSE(state.rows[0].buyEnabled);
    // The share bought can still be sold, because the two flags are independent: only buying is
    // blocked by the negative price.
    EXPECT_TRUE(state.rows[0].sellEnabled);
    EXPECT_EQ(state.rows[0].price, "-1,4");

    // The disabled button cannot buy again.
    buy(state, 0);
    EXPECT_EQ(state.money, "6,4");
    EXPECT_EQ(state.rows[0].holding, "1");
}

// Buying does not check whether the money suffices: 2 - 3,35 gives -1,35, and the next purchase
// gives -4,7. A loss is requested by the month step, not by a purchase.
TEST(Trading, BuyingOnCreditGoesOnBelowZero) {
    BoardState state = boardWith("2", "3,35", "0");
    buy(state, 0);
    EXPECT_EQ(state.money, "-1,35");
    EXPECT_TRUE(state.rows[0].buyEnabled);
    buy(state, 0);
    EXPECT_EQ(state.money, "-4,7");
    EXPECT_EQ(state.rows[0].holding, "2");
}

TEST(Trading, SellButtonFollowsTheHolding) {
    // Starting with one share shows that the first sale, from 2 to 1, keeps the button enabled and
    // only the second, down to 0, disables it.
    BoardState state = boardWith("100", "10", "1");
    buy(state, 0);
    EXPECT_EQ(state.rows[0].holding, "2");
    EXPECT_TRUE(state.rows[0].sellEnabled);
    sell(state, 0);
    EXPECT_EQ(state.rows[0].holding, "1");
    EXPECT_TRUE(state.rows[0].sellEnabled);
    sell(state, 0);
    EXPECT_EQ(state.rows[0].holding, "0");
    EXPECT_FALSE(state.rows[0].sellEnabled);

    // One purchase and two sales at 10 make 100 - 10 + 10 + 10 = 110.
    EXPECT_EQ(state.money, "110");

    // With the sell button disabled there is nothing to sell.
    sell(state, 0);
    EXPECT_EQ(state.rows[0].holding, "0");
    EXPECT_EQ(state.money, "110");
}

// A sale adds the price with its sign, so 10 + (-2,5) leaves 7,5, and the share is given up all
// the same.
TEST(Trading, SellingAtANegativePriceReducesMoney) {
    BoardState state = boardWith("10", "-2,5", "1");
    sell(state, 0);
    EXPECT_EQ(state.money, "7,5");
    EXPECT_EQ(state.rows[0].holding, "0");
}

TEST(Trading, RowOutsideTheTableChangesNothing) {
    BoardState state = BoardState::initial();
    // CompanyCount is the first index past the last row, the value an off-by-one error would pass.
    // Such a call must return without touching the money either.
    buy(state, market::CompanyCount);
    sell(state, 99);
    EXPECT_EQ(state, BoardState::initial());
}

} // namespace
