// The buy and sell rules, step by step as the game defines them.
#include "Trading.h"

namespace market {

void buy(BoardState& state, std::size_t row) {
    if (row >= CompanyCount || !state.rows[row].buyEnabled)
        return;
    CompanyRow& company = state.rows[row];
    const double price = readAmount(company.price);
    const double holding = readAmount(company.holding);
    const double money = readAmount(state.money);

    // The purchase still goes through and adds to the money; the flag then stays off until
    // monthStep finds a start price above the company's recoveryLevel.
    if (price < 0)
        company.buyEnabled = false;
    if (holding == 0)
        company.sellEnabled = true;
    // Summed in whole cents where both amounts allow it: 1000 less a price of 3,35 becomes
    // "996,65".
    state.money = writeSum(money, -price);
    company.holding = writeSum(holding, 1);
}

void sell(BoardState& state, std::size_t row) {
    if (row >= CompanyCount || !state.rows[row].sellEnabled)
        return;
    CompanyRow& company = state.rows[row];
    const double price = readAmount(company.price);
    const double holding = readAmount(company.holding);
    const double money = readAmount(state.money);

    // holding was read before the sale, so 1 here means none will be left.
    if (holding == 1)
        company.sellEnabled = false;
    state.money = writeSum(money, price);
    company.holding = writeSum(holding, -1);
}

} // namespace market
