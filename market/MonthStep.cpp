// The month step: draws, new prices and arrows, bankruptcies, recoveries, the end of the game.
#include "MonthStep.h"

#include <array>
#include <cmath>

namespace market {

namespace {

enum class Direction { Fall = 1, Rise = 2 };

struct Draw {
    int steps = 0;
    Direction direction = Direction::Fall;
    int third = 0;
};

// ⌊count × r⌋, kept inside 0..count - 1 even for a source that hands out 1.
int wholeBelow(int count, double r) {
    const int value = static_cast<int>(std::floor(count * r));
    return value < 0 ? 0 : (value >= count ? count - 1 : value);
}

} // namespace

void monthStep(BoardState& state, RandomSource& random, ScreenRequests& requests) {
    std::array<double, CompanyCount> start{};
    for (std::size_t i = 0; i < CompanyCount; ++i)
        start[i] = readAmount(state.rows[i].price);

    random.reseedFromClock();

    std::array<Draw, CompanyCount> draws{};
    for (std::size_t i = 0; i < CompanyCount; ++i) {
        const Company& company = CompanyTable[i];
        draws[i].steps = wholeBelow(company.stepCounts, random.next());
        draws[i].direction = wholeBelow(2, random.next()) == 0 ? Direction::Fall : Direction::Rise;
        // The third draw belongs to each month as the shocks do, but no shock
        // moves a price: the new price is always the start price and the step.
        const int span = company.shock.drawMax - company.shock.drawMin + 1;
        draws[i].third = company.shock.drawMin + wholeBelow(span, random.next());
    }

    for (std::size_t i = 0; i < CompanyCount; ++i) {
        const Company& company = CompanyTable[i];
        CompanyRow& row = state.rows[i];
        const double step = draws[i].steps / 100.0;

        const bool falls = draws[i].direction == Direction::Fall;
        row.price = writeSum(start[i], falls ? -step : step);
        row.fallArrowVisible = falls;
        row.riseArrowVisible = !falls;

        if (start[i] < company.floor) {
            row.holding = AmountText("0");
            row.price = AmountText(company.priceAfterBankruptcy);
            requests.bankruptcyNotice(company.name);
            row.buyEnabled = false;
            row.sellEnabled = false;
        }
        if (start[i] > company.recoveryLevel)
            row.buyEnabled = true;
    }

    const double money = readAmount(state.money);
    if (money < LossBelow)
        requests.loss();
    else if (money > WinAbove)
        requests.win();
}

} // namespace market
