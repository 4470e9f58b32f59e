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

// The window that comes to the front after a month and says the month's
// sentence. The screen reader reads an outcome window whole as it opens, so
// the month's sentence leaves out its text. A notice it reads without its
// company's name where that name is shorter than three words (Orca's rule for
// a dialog's labels), so every bankruptcy stays in the sentence.
enum class MonthFront { OtherWindow, OutcomeWindow };

// After a month step: every company's price with the way it went, the money,
// then what the month's windows say, in the order they came: each bankruptcy
// notice with its company's name, then the loss or win text unless the
// outcome window is in front. The texts are said without the spaces at their
// ends.
std::string monthSentence(const market::BoardState& state, const market::MonthNews& news,
                          const MessageTexts& texts, MonthFront front);

// The way the row's price went last month, "nousi" or "laski"; empty before the first month.
std::string_view directionWord(const market::CompanyRow& row);

} // namespace screens
