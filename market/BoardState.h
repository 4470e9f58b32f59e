// The board's whole mutable state: money and six company rows, as texts and flags.
#pragma once

#include "AmountText.h"
#include "CompanyTable.h"

#include <array>

namespace market {

// The mutable state of one company, exactly what its board row shows.
struct CompanyRow {
    AmountText price;
    AmountText holding;
    bool buyEnabled = true;
    bool sellEnabled = false;
    bool fallArrowVisible = false;
    bool riseArrowVisible = false;

    bool operator==(const CompanyRow&) const = default;
};

struct BoardState {
    AmountText money;
    std::array<CompanyRow, CompanyCount> rows;

    bool operator==(const BoardState&) const = default;

    // Money "1000"; each row at its initial price, holding "0", buying
    // enabled, selling disabled, both arrows hidden.
    static BoardState initial();
};

} // namespace market
