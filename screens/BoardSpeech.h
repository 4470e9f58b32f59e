// The sentences a screen reader speaks for the board: a trade, a month, a price's direction.
#pragma once

#include "market/BoardState.h"

#include <QString>
#include <QStringList>
#include <cstddef>

namespace screens {

// As the board opens: the money, then every company's price and holding.
QString boardSentence(const market::BoardState& state);

// After buying or selling one share of the row's company: which company, the
// money and the holding now, and a warning when the money is below zero.
QString tradeSentence(const market::BoardState& state, std::size_t row, bool bought);

// After a month step: every company's price with the way it went, the money,
// then what the month's windows said (bankruptcy notices, the outcome), in order.
QString monthSentence(const market::BoardState& state, const QStringList& windowsSaid);

// The way the row's price went last month, "nousi" or "laski"; empty before the first month.
QString directionWord(const market::CompanyRow& row);

} // namespace screens
