// The board's state at the first show.
#include "BoardState.h"

namespace market {

BoardState BoardState::initial() {
    BoardState state;
    state.money = AmountText(InitialMoney);
    for (std::size_t i = 0; i < CompanyCount; ++i)
        state.rows[i] = CompanyRow{AmountText(CompanyTable[i].initialPrice), "0"};
    return state;
}

} // namespace market
