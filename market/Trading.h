// Buying and selling one share of a company row at the price the board shows.
#pragma once

#include "BoardState.h"

#include <cstddef>

namespace market {

// The click of a row's buy button; row is the company's index (0 to 5) in
// CompanyTable. Money may go below zero, and a purchase at a negative price
// disables the row's buy button after it. Touches only that row and money.
// Like a click on a disabled button, a buy while the row's buy flag is off,
// or an index outside the table, changes nothing.
void buy(BoardState& state, std::size_t row);

// The click of a row's sell button. Selling the last share disables the
// row's sell button. Touches only that row and money. A sell while the row's
// sell flag is off, or an index outside the table, changes nothing.
void sell(BoardState& state, std::size_t row);

} // namespace market
