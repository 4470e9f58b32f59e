// The player's books in whole cents, kept beside the board from its own clicks.
#pragma once

#include "market/CompanyTable.h"

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace screens {
class BoardWindow;
}

namespace monkey {

// Money and holdings follow every buy and sale the board's buttons make, in
// whole cents; prices come from the board's own texts after each month
// step, which must lie within the step's reach of the month's start prices.
class Ledger {
public:
    Ledger();

    // Brings the books up to date with the clicks that the board's buttons
    // made since the last call, then checks that every amount text on the
    // board has at most two decimals and equals its entry; returns what
    // disagrees, or an empty string. Starts watching a board not seen yet.
    QString check(screens::BoardWindow& board);

    // Buys and sales booked so far.
    long trades() const { return trades_; }

private:
    enum class Rule { Buy, Sell, Month };
    struct Click {
        Rule rule;
        std::size_t row;
    };

    void watch(screens::BoardWindow& board);
    QString book(const Click& click, const screens::BoardWindow& board);
    QString bookMonth(const screens::BoardWindow& board);

    const screens::BoardWindow* watched_ = nullptr;
    std::vector<Click> clicks_;
    long long money_ = 0;
    std::array<long long, market::CompanyCount> holdings_{};
    std::array<long long, market::CompanyCount> prices_{};
    long trades_ = 0;
};

} // namespace monkey
