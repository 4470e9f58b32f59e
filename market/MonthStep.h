// One month of the market: "Seuraava kuukausi".
#pragma once

#include "BoardState.h"
#include "RandomSource.h"
#include "ScreenRequests.h"

namespace market {

// The click of the board's month button: every price moves and shows its
// arrow, companies go bankrupt or may be bought again, and the month ends
// in a loss or a win where the money says so. The source is reseeded, then
// drawn from for every company, before anything is written.
void monthStep(BoardState& state, RandomSource& random, ScreenRequests& requests);

} // namespace market
