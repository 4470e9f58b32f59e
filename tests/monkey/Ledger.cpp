// The books: whole cents from the board's clicks, checked against the board's texts.
#include "Ledger.h"

#include "CentsText.h"
#include "market/CompanyTable.h"
#include "screens/widgets/QtText.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace monkey {

namespace {

using screens::toQString;
using testing_support::centsText;
using testing_support::readCents;

// A missing label yields a text that equals no share count, so check reports the field as a
// disagreement instead of dereferencing null.
std::string textOf(const screens::BoardWindow& board, std::string_view field) {
    const auto* label = board.findChild<QLabel*>(toQString(field));
    return label ? label->text().toStdString() : std::string("(no field)");
}

QString disagreement(std::string_view field, const std::string& shown, const std::string& booked) {
    return QStringLiteral("%1 shows \"%2\" but the books say \"%3\"")
        .arg(toQString(field), QString::fromStdString(shown), QString::fromStdString(booked));
}

} // namespace

// Both reads are dereferenced unchecked, so the starting money and every initial price in the
// company table must be readable amounts.
Ledger::Ledger() : money_(*readCents(market::InitialMoney)) {
    for (std::size_t r = 0; r < market::CompanyCount; ++r)
        prices_[r] = *readCents(market::CompanyTable[r].initialPrice);
}

// The slots only queue clicks; check books them later, once the board has finished reacting. A
// button that is not found is skipped. The slots capture this ledger, so it must outlive the
// board's buttons.
void Ledger::watch(screens::BoardWindow& board) {
    watched_ = &board;
    const auto onClick = [&board, this](std::string_view button, Click click) {
        if (auto* pushButton = board.findChild<QPushButton*>(toQString(button)))
            QObject::connect(pushButton, &QPushButton::clicked, &board,
                             [this, click] { clicks_.push_back(click); });
    };
    for (std::size_t r = 0; r < market::CompanyCount; ++r) {
        onClick(screens::CompanyControls[r].buy, {Rule::Buy, r});
        onClick(screens::CompanyControls[r].sell, {Rule::Sell, r});
    }
    onClick(screens::BoardWindow::MonthButton, {Rule::Month, 0});
}

QString Ledger::check(screens::BoardWindow& board) {
    // Connecting again on each call would queue every click more than once.
    if (watched_ != &board)
        watch(board);
    // Clicks are booked in the order made, because a trade before a month step uses the old price
    // and one after it the new. On a disagreement the queue is left uncleared, so the caller has
    // to stop there, or the same clicks would be booked again.
    for (const Click& click : clicks_)
        if (QString problem = book(click, board); !problem.isEmpty())
            return problem;
    clicks_.clear();

    if (const std::string money = textOf(board, screens::BoardWindow::MoneyField);
        money != centsText(money_))
        return disagreement(screens::BoardWindow::MoneyField, money, centsText(money_));
    for (std::size_t r = 0; r < market::CompanyCount; ++r) {
        const screens::CompanyControlNames& controls = screens::CompanyControls[r];
        const std::string holding = textOf(board, controls.holding);
        if (holding != std::to_string(holdings_[r]))
            return disagreement(controls.holding, holding, std::to_string(holdings_[r]));
        // Before the first month a price may still show its initial text.
        const std::string price = textOf(board, controls.price);
        // An unreadable price gives an empty optional, which equals no booked price and so is
        // reported too.
        if (readCents(price) != prices_[r])
            return disagreement(controls.price, price, centsText(prices_[r]));
    }
    return {};
}

QString Ledger::book(const Click& click, const screens::BoardWindow& board) {
    switch (click.rule) {
    case Rule::Buy:
        // Money may go below zero here; the books do not ask whether the purchase was covered.
        money_ -= prices_[click.row];
        ++holdings_[click.row];
        ++trades_;
        return {};
    case Rule::Sell:
        money_ += prices_[click.row];
        --holdings_[click.row];
        ++trades_;
        return {};
    case Rule::Month:
        return bookMonth(board);
    }
    return {};
}

// Takes each new price from the board as it stands now, so check has to run after every single
// month step: with two queued, the second would see no move at all.
QString Ledger::bookMonth(const screens::BoardWindow& board) {
    for (std::size_t r = 0; r < market::CompanyCount; ++r) {
        const market::Company& company = market::CompanyTable[r];
        const std::string_view priceField = screens::CompanyControls[r].price;
        const std::string text = textOf(board, priceField);
        const std::optional<long long> price = readCents(text);
        if (!price || text != centsText(*price))
            return QStringLiteral("%1 shows \"%2\" after the month, not an amount in normal form "
                                  "with at most two decimals")
                .arg(toQString(priceField), QString::fromStdString(text));

        const long long start = prices_[r];
        prices_[r] = *price;
        // The price before the step decides, so a company goes bankrupt one month after falling
        // below its floor: 335 cents falls to 136, then to -63, and the third month takes this
        // branch. Rounding matters because a product such as 0.29 * 100 lands just under 29.
        if (start < std::llround(company.floor * 100)) {
            // The shares vanish without any payment, so money_ stays as it is.
            holdings_[r] = 0;
            if (text != company.priceAfterBankruptcy)
                return QStringLiteral("%1 went from %2 to \"%3\", not its price after bankruptcy")
                    .arg(toQString(priceField), QString::fromStdString(centsText(start)),
                         QString::fromStdString(text));
            // The jump to the price after bankruptcy is no ordinary step, so the arrow and reach
            // do not apply.
            continue;
        }
        const market::CompanyRow& row = board.state().rows[r];
        // Counted along the arrow: 335 to 136 is 199 under a fall arrow but -199 under a rise
        // arrow, which is reported. Zero passes under either, and stepCounts itself is already too
        // far.
        const long long move = row.riseArrowVisible ? *price - start : start - *price;
        if (move < 0 || move >= company.stepCounts)
            return QStringLiteral("%1 went from %2 to %3 under its %4 arrow")
                .arg(toQString(priceField), QString::fromStdString(centsText(start)),
                     QString::fromStdString(text), row.riseArrowVisible ? "rise" : "fall");
    }
    return {};
}

} // namespace monkey
