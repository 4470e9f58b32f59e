// The board's sentences written from states, months' news and message texts, without Qt.
#include "screens/speech/BoardSpeech.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using market::BoardState;
using market::MonthNews;
using market::Outcome;
using screens::MessageTexts;
using screens::Trade;

// Company rows on the board, top to bottom.
enum Row { KarkkiKing, Malio, Somero, Gigasofta, Rambonia, McBurger };

// The initial board with this money, and this holding in the row.
BoardState boardWith(const std::string& money, std::size_t row = 0,
                     const std::string& holding = "0") {
    BoardState state = BoardState::initial();
    // The amount is set as ready text in the board's own form, with a comma for decimals, and
    // nothing is worked out from it. A case can thus hold any money, even below zero, without a
    // trade being played.
    state.money = money;
    state.rows[row].holding = holding;
    return state;
}

// The initial board with the row's rise arrow alone showing.
BoardState risenAlone(std::size_t row) {
    // Money, prices and the other rows' arrows stay as on the initial board, so a sentence about
    // this state also shows how rows without an arrow read.
    BoardState state = BoardState::initial();
    state.rows[row].riseArrowVisible = true;
    return state;
}

// Every row moved with an arrow: rises in the even rows, falls in the odd ones.
BoardState afterAMonth(const std::string& money) {
    BoardState state = boardWith(money);
    for (std::size_t row = 0; row < state.rows.size(); ++row) {
        // Both flags are written in each row, so exactly one arrow shows whatever the initial
        // board held: row 0 rises, row 1 falls, row 2 rises.
        state.rows[row].riseArrowVisible = row % 2 == 0;
        state.rows[row].fallArrowVisible = row % 2 == 1;
    }
    return state;
}

// Must agree with afterAMonth: the initial prices, "nousi" for rows 0, 2 and 4, "laski" for 1, 3
// and 5. It ends without a space, so the text a case appends starts with one.
const std::string PricesWithArrows =
    "Uusi kuukausi. Karkki King Oy 3,35, nousi. Malio Oy 12,05, laski. Somero Oy 25,25, nousi. "
    "Gigasofta Oy 52,40, laski. Rambonia Oy 61,35, nousi. Mc Burger Oy 37,50, laski.";

// Texts with spaces at their ends, which a sentence leaves out.
const MessageTexts Texts{" on konkurssissa. ", "Hävisit. ", "Voitit!"};

TEST(BoardSentence, SaysTheMoneyThenEveryPriceAndHolding) {
    struct Case {
        const char* what;
        BoardState state;
        std::string said;
    };
    // The second case uses -0,5 because its whole part is zero: the warning must come from the
    // amount being negative, not from its whole euros. The warning stands right after the money,
    // before the first price.
    const std::vector<Case> cases{
        {"the initial board", BoardState::initial(),
         "Rahaa 1000 euroa. Karkki King Oy 3,35, omistat 0. Malio Oy 12,05, omistat 0. "
         "Somero Oy 25,25, omistat 0. Gigasofta Oy 52,40, omistat 0. Rambonia Oy 61,35, "
         "omistat 0. Mc Burger Oy 37,50, omistat 0."},
        {"money below zero, holdings", boardWith("-0,5", McBurger, "12"),
         "Rahaa -0,5 euroa. Rahat ovat alle nollan. Karkki King Oy 3,35, omistat 0. Malio Oy "
         "12,05, omistat 0. Somero Oy 25,25, omistat 0. Gigasofta Oy 52,40, omistat 0. Rambonia "
         "Oy 61,35, omistat 0. Mc Burger Oy 37,50, omistat 12."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::boardSentence(c.state), c.said) << c.what;
}

TEST(TradeSentence, SaysTheDeedTheCompanyTheMoneyAndTheHolding) {
    struct Case {
        BoardState state;
        std::size_t row;
        Trade trade;
        std::string said;
    };
    // Each state is the board after the trade, and the amounts follow from the start prices. One
    // share at 3,35 leaves 996,65 of 1000; 17 more at 61,35 cost 1042,95 and leave -46,3; selling
    // one of those brings 15,05 and a holding of 16.
    const std::vector<Case> cases{
        {boardWith("996,65", KarkkiKing, "1"), KarkkiKing, Trade::Bought,
         "Ostit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {boardWith("15,05", Rambonia, "16"), Rambonia, Trade::Sold,
         "Myit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
        {boardWith("-46,3", Rambonia, "17"), Rambonia, Trade::Bought,
         "Ostit Rambonia Oy:n osakkeen. Rahaa -46,3 euroa. Rahat ovat alle nollan. Omistat 17."},
        {boardWith("0"), McBurger, Trade::Sold,
         "Myit Mc Burger Oy:n osakkeen. Rahaa 0 euroa. Omistat 0."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::tradeSentence(c.state, c.row, c.trade), c.said);
}

TEST(MonthSentence, SaysThePricesTheMoneyThenTheNoticesAndTheOutcomeInOrder) {
    struct Case {
        const char* what;
        BoardState state;
        MonthNews news;
        std::string said;
    };
    // The two bankruptcies are listed against board order, Somero before Karkki King, so a
    // sentence that sorted them by row would fail. The warning about money follows the amount,
    // ahead of the notices, and the outcome comes last.
    const std::vector<Case> cases{
        {"a quiet month", afterAMonth("1000"), {}, PricesWithArrows + " Rahaa 1000 euroa."},
        {"a price with no arrow says no way",
         risenAlone(Somero),
         {},
         "Uusi kuukausi. Karkki King Oy 3,35. Malio Oy 12,05. Somero Oy 25,25, nousi. Gigasofta "
         "Oy 52,40. Rambonia Oy 61,35. Mc Burger Oy 37,50. Rahaa 1000 euroa."},
        {"one bankruptcy",
         afterAMonth("1000"),
         {{"Malio Oy"}, Outcome::None},
         PricesWithArrows + " Rahaa 1000 euroa. Malio Oy on konkurssissa."},
        {"two bankruptcies and the loss, in the notices' order",
         afterAMonth("-48"),
         {{"Somero Oy", "Karkki King Oy"}, Outcome::Loss},
         PricesWithArrows + " Rahaa -48 euroa. Rahat ovat alle nollan. Somero Oy on konkurssissa. "
                            "Karkki King Oy on konkurssissa. Hävisit."},
        {"the loss alone",
         afterAMonth("-48"),
         {{}, Outcome::Loss},
         PricesWithArrows + " Rahaa -48 euroa. Rahat ovat alle nollan. Hävisit."},
        {"the win",
         afterAMonth("10115,44"),
         {{}, Outcome::Win},
         PricesWithArrows + " Rahaa 10115,44 euroa. Voitit!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::monthSentence(c.state, c.news, Texts), c.said) << c.what;
}

TEST(DirectionWord, SaysWhichArrowShows) {
    struct Case {
        bool fall;
        bool rise;
        std::string_view word;
    };
    const std::vector<Case> cases{
        {false, false, ""}, {true, false, "laski"}, {false, true, "nousi"}};
    for (const Case& c : cases) {
        // A new row for each case keeps one case's arrows out of the next.
        market::CompanyRow row;
        row.fallArrowVisible = c.fall;
        row.riseArrowVisible = c.rise;
        // The flags tell the cases apart in a failure, fall first: "truefalse" is the row that
        // should say "laski".
        EXPECT_EQ(screens::directionWord(row), c.word) << c.fall << c.rise;
    }
}

} // namespace
