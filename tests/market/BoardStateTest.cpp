// The company table and the board's initial state.
#include "market/BoardState.h"

#include "StartPrices.h"

#include <gtest/gtest.h>

namespace {

using market::BoardState;
using market::CompanyTable;

TEST(BoardState, InitialStateKeepsTheTextsAsWritten) {
    const BoardState state = BoardState::initial();
    // Texts are compared rather than values, so a start price rewritten into normal form, such as
    // "52,40" into "52,4", would count as a change.
    EXPECT_EQ(state.money, "1000");
    for (std::size_t i = 0; i < market::CompanyCount; ++i) {
        const auto& row = state.rows[i];
        EXPECT_EQ(row.price, testing_support::StartPrices[i]);
        EXPECT_EQ(row.holding, "0");
        EXPECT_TRUE(row.buyEnabled);
        EXPECT_FALSE(row.sellEnabled);
        EXPECT_FALSE(row.fallArrowVisible);
        EXPECT_FALSE(row.riseArrowVisible);
    }
}

TEST(CompanyTable, BankruptcyNeverReenablesBuyingInTheSameStep) {
    for (const auto& company : CompanyTable) {
        // A price low enough for bankruptcy must also be too low for recovery, or one start price
        // would meet both conditions.
        EXPECT_LT(company.floor, company.recoveryLevel) << company.name;
        // Equality is allowed because buying returns only above the recovery level: in row 0, a
        // price of 3,2 still leaves it off.
        EXPECT_LE(market::readAmount(company.priceAfterBankruptcy), company.recoveryLevel)
            << company.name;
        EXPECT_LE(company.shock.drawMin, company.shock.drawMax) << company.name;
    }
}

} // namespace
