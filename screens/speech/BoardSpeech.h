// The sentences a screen reader speaks for the board: its opening, a trade, a month, a price's way.
#pragma once

#include "market/BoardState.h"
#include "market/MonthRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace screens {

// The message windows' own texts, as their tables hold them, that a month's
// sentence repeats.
struct MessageTexts {
    // The notice's sentence, which follows the bankrupt company's name.
    std::string_view bankruptcy;
    std::string_view loss;
    std::string_view win;
};

// As the board opens: the money, then every company's price and holding.
std::string boardSentence(const market::BoardState& state);

enum class Trade { Bought, Sold };

// After buying or selling one share of the row's company: which company, the
// money and the holding now, and a warning when the money is below zero.
std::string tradeSentence(const market::BoardState& state, std::size_t row, Trade trade);

// After a month step: every company's price with the way it went, the money,
// then what the month's windows say, in the order they came: each bankruptcy
// notice with its company's name (a screen reader may read a notice without
// it), then the loss or win text (a screen reader may read only the outcome
// window's focused button as it opens). The texts are said without the
// spaces at their ends.
std::string monthSentence(const market::BoardState& state, const market::MonthNews& news,
                          const MessageTexts& texts);

// The way the row's price went last month, "nousi" or "laski"; empty before the first month.
std::string_view directionWord(const market::CompanyRow& row);

} // namespace screens
