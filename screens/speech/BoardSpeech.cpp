// Writes the board's spoken sentences from the state, the month's news and the windows' texts.
#include "BoardSpeech.h"

#include <vector>

namespace screens {

namespace {

std::string moneySentence(const market::BoardState& state) {
    std::string sentence = "Rahaa " + state.money + " euroa.";
    // The warning comes only below zero; a balance of exactly 0 is read without it.
    if (market::readAmount(state.money) < 0)
        sentence += " Rahat ovat alle nollan.";
    return sentence;
}

std::string_view withoutEndSpaces(std::string_view text) {
    constexpr std::string_view Spaces = " \t\n\v\f\r";
    // Text that is empty or all spaces is returned as empty here, before npos could be used as a
    // start position.
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos)
        return {};
    // The length is last + 1 - first: for " ab " first is 1 and last is 2, so two characters are
    // kept. The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(Spaces) + 1 - first);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string sentence;
    for (const std::string& part : parts) {
        // The space goes in only when something already stands before it, so the sentence never
        // begins with one.
        if (!sentence.empty())
            sentence += ' ';
        sentence += part;
    }
    return sentence;
}

std::string companyName(std::size_t row) {
    return std::string(market::CompanyTable[row].name);
}

} // namespace

std::string boardSentence(const market::BoardState& state) {
    std::vector<std::string> parts{moneySentence(state)};
    for (std::size_t row = 0; row < market::CompanyCount; ++row)
        parts.push_back(companyName(row) + " " + state.rows[row].price + ", omistat " +
                        state.rows[row].holding + ".");
    return joined(parts);
}

std::string tradeSentence(const market::BoardState& state, std::size_t row, Trade trade) {
    const std::string deed = trade == Trade::Bought ? "Ostit" : "Myit";
    // The state must be the one after the trade, as money and holding are read from it as they
    // stand now. The row indexes both the company table and the state's rows, so it must be below
    // CompanyCount.
    return deed + " " + companyName(row) + ":n osakkeen. " + moneySentence(state) + " Omistat " +
           state.rows[row].holding + ".";
}

std::string monthSentence(const market::BoardState& state, const market::MonthNews& news,
                          const MessageTexts& texts) {
    std::vector<std::string> parts{"Uusi kuukausi."};
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::CompanyRow& company = state.rows[row];
        std::string price = companyName(row) + " " + company.price;
        // The direction is added only when there is one: a price of 120 that rose ends in "120,
        // nousi.", and one without an arrow in "120."
        if (const std::string_view direction = directionWord(company); !direction.empty())
            price.append(", ").append(direction);
        parts.push_back(price + ".");
    }
    parts.push_back(moneySentence(state));
    // Both the company's name and the notice's text are trimmed, so exactly one space joins them
    // whatever padding they carry. Several bankruptcies give one sentence each, in the order of
    // the news.
    for (const std::string& company : news.bankrupt)
        parts.push_back(std::string(withoutEndSpaces(company)) + " " +
                        std::string(withoutEndSpaces(texts.bankruptcy)));
    // The outcome comes last, and any outcome other than loss or win adds nothing.
    if (news.outcome == market::Outcome::Loss)
        parts.emplace_back(withoutEndSpaces(texts.loss));
    else if (news.outcome == market::Outcome::Win)
        parts.emplace_back(withoutEndSpaces(texts.win));
    return joined(parts);
}

std::string_view directionWord(const market::CompanyRow& row) {
    // The direction is taken from the arrows the board shows, not worked out from prices, so
    // speech and screen agree. If both were visible, the rise would win.
    if (row.riseArrowVisible)
        return "nousi";
    if (row.fallArrowVisible)
        return "laski";
    return {};
}

} // namespace screens
