// One month of the market: "Seuraava kuukausi".
#pragma once

#include "BoardState.h"
#include "RandomSource.h"
#include "ScreenRequests.h"

namespace market {

// The click of the board's month button. Reads the six start prices,
// reseeds the source, draws for every company (step count, direction and
// a third draw, in that order, all before any write), moves each price by
// its step in hundredths with its arrow, bankrupts companies whose start
// price is below their floor (notice request), re-enables buying above the
// recovery level, and finally makes the loss request when money is below
// 0 or the win request when it is above 10000.
void monthStep(BoardState& state, RandomSource& random, ScreenRequests& requests);

} // namespace market
