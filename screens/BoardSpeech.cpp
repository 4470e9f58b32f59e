// Builds the board's spoken sentences from the state's texts.
#include "BoardSpeech.h"

#include "Controls.h"

namespace screens {

namespace {

// Turns a board state into Finnish sentences by filling templates with the texts the state already
// holds. The board, trade and month sentences all take their money wording from one helper, so the
// warning about a negative balance sounds the same in each. Names and figures are paired by row
// index: the company table gives the name, the state's row the price and holding. Nothing is kept
// between calls, so a caller passes the state as it stands after the change it wants spoken.
QString moneySentence(const market::BoardState& state) {
    QString sentence = QStringLiteral("Rahaa %1 euroa.").arg(toQString(state.money));
    // The amount is read back from its text; a balance of exactly zero gets no warning.
    if (market::readAmount(state.money) < 0)
        sentence += QStringLiteral(" Rahat ovat alle nollan.");
    return sentence;
}

} // namespace

QString boardSentence(const market::BoardState& state) {
    QStringList parts{moneySentence(state)};
    for (std::size_t row = 0; row < market::CompanyCount; ++row)
        parts << QStringLiteral("%1 %2, omistat %3.")
                     .arg(toQString(market::CompanyTable[row].name),
                          toQString(state.rows[row].price), toQString(state.rows[row].holding));
    return parts.join(QLatin1Char(' '));
}

QString tradeSentence(const market::BoardState& state, std::size_t row, bool bought) {
    const QString company = toQString(market::CompanyTable[row].name);
    const QString deed = bought ? QStringLiteral("Ostit") : QStringLiteral("Myit");
    // This arg overload fills all four places in one pass, so a percent sign inside a name or
    // amount is not taken for a place.
    return QStringLiteral("%1 %2:n osakkeen. %3 Omistat %4.")
        .arg(deed, company, moneySentence(state), toQString(state.rows[row].holding));
}

QString monthSentence(const market::BoardState& state, const QStringList& windowsSaid) {
    QStringList parts{QStringLiteral("Uusi kuukausi.")};
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::CompanyRow& company = state.rows[row];
        QString price = QStringLiteral("%1 %2").arg(toQString(market::CompanyTable[row].name),
                                                    toQString(company.price));
        // A price text of 105 with the rise arrow showing ends as "105, nousi."; with neither
        // arrow it ends as "105."
        if (const QString direction = directionWord(company); !direction.isEmpty())
            price += QStringLiteral(", ") + direction;
        parts << price + QLatin1Char('.');
    }
    parts << moneySentence(state);
    for (const QString& said : windowsSaid)
        parts << said.trimmed();
    return parts.join(QLatin1Char(' '));
}

QString directionWord(const market::CompanyRow& row) {
    // The rise arrow is asked first, so it would win if both flags were set.
    if (row.riseArrowVisible)
        return QStringLiteral("nousi");
    if (row.fallArrowVisible)
        return QStringLiteral("laski");
    return QString();
}

} // namespace screens
