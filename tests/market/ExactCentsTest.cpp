// Money, holdings and prices stay exact to the cent through buying, selling and the month step.
#include "CentsText.h"
#include "RecordedRequests.h"
#include "ScriptedRandom.h"
#include "market/MonthStep.h"
#include "market/Trading.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using market::BoardState;
using testing_support::centsText;
using testing_support::ScriptedRandom;

// centsText of every amount the sweeps meet, made once: the sweeps spend
// their time in the rules, not in the oracle.
const std::string& sweepText(long long cents) {
    constexpr long long Reach = 40000;
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (long long c = -Reach; c <= Reach; ++c)
            all.push_back(centsText(c));
        return all;
    }();
    return texts.at(static_cast<std::size_t>(cents + Reach));
}

// One month in which only the given row moves, by steps hundredths.
void moveRow(BoardState& state, std::size_t row, int steps, bool rises) {
    std::vector<int> allSteps(market::CompanyCount, 0);
    allSteps[row] = steps;
    ScriptedRandom random;
    random.addMonth(allSteps, std::vector<bool>(market::CompanyCount, rises));
    testing_support::RecordedRequests requests;
    market::monthStep(state, random, requests);
}

enum class Rule { Buy, Sell, Fall, Rise };

// One rule on row `row` from the given money, price and holding; `written`
// is the money after a buy or a sale, or the price after a month.
struct ExactCase {
    Rule rule;
    std::size_t row;
    const char* money;
    const char* price;
    int steps; // the month's move in hundredths
    const char* written;
};

void PrintTo(const ExactCase& c, std::ostream* out) {
    const char* names[] = {"buy", "sell", "fall", "rise"};
    *out << names[static_cast<int>(c.rule)] << " row " << c.row + 1 << ", money " << c.money
         << ", price " << c.price << ", steps " << c.steps << " -> " << c.written;
}

class ExactCents : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactCents, RuleWritesTheExactResult) {
    const ExactCase c = GetParam();
    BoardState state = BoardState::initial();
    state.money = c.money;
    state.rows[c.row].price = c.price;
    state.rows[c.row].holding = market::AmountText("5");
    state.rows[c.row].sellEnabled = true;
    switch (c.rule) {
    case Rule::Buy:
        market::buy(state, c.row);
        EXPECT_EQ(state.money, c.written);
        EXPECT_EQ(state.rows[c.row].holding, "6");
        break;
    case Rule::Sell:
        market::sell(state, c.row);
        EXPECT_EQ(state.money, c.written);
        EXPECT_EQ(state.rows[c.row].holding, "4");
        break;
    case Rule::Fall:
    case Rule::Rise:
        moveRow(state, c.row, c.steps, c.rule == Rule::Rise);
        EXPECT_EQ(state.rows[c.row].price, c.written);
        EXPECT_EQ(state.money, c.money);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactCents,
    testing::Values(
        // Results far smaller than their terms, where rounding a double
        // result to 15 digits leaves its error in the text.
        ExactCase{Rule::Buy, 0, "3,36", "3,35", 0, "0,01"},
        ExactCase{Rule::Buy, 2, "25,65", "25,25", 0, "0,4"},
        ExactCase{Rule::Fall, 3, "1000", "20", 1999, "0,01"},
        ExactCase{Rule::Sell, 3, "-20", "19,01", 0, "-0,99"},
        ExactCase{Rule::Buy, 4, "61,36", "61,35", 0, "0,01"},
        ExactCase{Rule::Sell, 5, "-37,51", "37,5", 0, "-0,01"},
        ExactCase{Rule::Fall, 2, "1000", "9,99", 998, "0,01"},
        ExactCase{Rule::Fall, 0, "1000", "1,99", 199, "0"},
        ExactCase{Rule::Fall, 0, "1000", "1", 199, "-0,99"},
        // Results that were already right keep their texts.
        ExactCase{Rule::Buy, 0, "1000", "3,35", 0, "996,65"},
        ExactCase{Rule::Buy, 0, "5", "-1,4", 0, "6,4"},
        ExactCase{Rule::Buy, 0, "2", "3,35", 0, "-1,35"},
        ExactCase{Rule::Sell, 0, "10", "-2,5", 0, "7,5"},
        ExactCase{Rule::Rise, 3, "1000", "52,40", 0, "52,4"},
        ExactCase{Rule::Fall, 5, "1000", "37,50", 0, "37,5"},
        ExactCase{Rule::Fall, 0, "1000", "3,35", 7, "3,28"},
        // Terms up to 10^13 keep every cent, past the 15 digits of a double.
        ExactCase{Rule::Sell, 1, "9999999999999,99", "9999999999999,99", 0, "19999999999999,98"},
        ExactCase{Rule::Buy, 1, "-9999999999999,99", "9999999999999,99", 0, "-19999999999999,98"},
        ExactCase{Rule::Buy, 1, "9999999999999,99", "9999999999999,98", 0, "0,01"},
        ExactCase{Rule::Rise, 3, "1000", "9999999999999,99", 1999, "10000000000019,98"},
        // Texts of more than two decimals never occur in play; they are
        // added in double as before.
        ExactCase{Rule::Buy, 0, "1000", "0,001", 0, "999,999"},
        ExactCase{Rule::Sell, 0, "0,125", "1", 0, "1,125"}));

TEST(ExactCents, HoldingsCountWholeShares) {
    BoardState state = BoardState::initial();
    state.rows[0].holding = "9999999999999";
    state.rows[0].sellEnabled = true;
    market::buy(state, 0);
    EXPECT_EQ(state.rows[0].holding, "10000000000000");
    market::sell(state, 0);
    market::sell(state, 0);
    EXPECT_EQ(state.rows[0].holding, "9999999999998");
}

// The sweep of the one sum the rules write, with its terms as the rules read
// them: a buy or a sale adds the price, read from its text, to the money; a
// month adds a step of whole hundredths (drawn / 100) to the start price.
// Every money from -300,00 to 300,00 against prices spread over the board's
// range, both ways; every price a row can show up to 70,00 against every
// money that leaves a result within 0,50 of zero, where a double goes wrong;
// every price a row can show up to 70,00 as a month's start against steps at
// a stride prime to 100, both ways;
// and every step a row can take against every start price it can bring
// within 0,50 of zero. The table above plays one case of each rule.
constexpr long long MoneyReach = 30000;
constexpr long long LowestPrice = -499; // Somero Oy's deepest fall from its floor
constexpr long long HighestPrice = 7000;
constexpr long long PriceStride = 299;
constexpr long long NearZero = 50;
constexpr long long MostSteps = 2000; // Gigasofta Oy's step counts, the most of any row
constexpr long long StepStride = 97;

testing::AssertionResult sumsExactly(long long a, long long b, double bTerm) {
    const market::AmountText written = market::writeSum(market::readAmount(sweepText(a)), bTerm);
    if (written != sweepText(a + b))
        return testing::AssertionFailure()
               << sweepText(a) << " + " << sweepText(b) << " wrote " << written;
    return testing::AssertionSuccess();
}

testing::AssertionResult tradesExactly(long long money, long long price) {
    const double priceTerm = market::readAmount(sweepText(price));
    const testing::AssertionResult bought = sumsExactly(money, -price, -priceTerm);
    return bought ? sumsExactly(money, price, priceTerm) : bought;
}

TEST(ExactCents, WriteSumSweepWritesWholeCents) {
    for (long long price = LowestPrice; price <= HighestPrice; price += PriceStride)
        for (long long money = -MoneyReach; money <= MoneyReach; ++money)
            ASSERT_TRUE(tradesExactly(money, price));
    for (long long price = LowestPrice; price <= HighestPrice; ++price)
        for (long long result = -NearZero; result <= NearZero; ++result) {
            ASSERT_TRUE(tradesExactly(price + result, price));
            ASSERT_TRUE(tradesExactly(result - price, price));
        }
    for (long long start = LowestPrice; start <= HighestPrice; ++start)
        for (long long step = (start - LowestPrice) % StepStride; step < MostSteps;
             step += StepStride) {
            ASSERT_TRUE(sumsExactly(start, -step, -(step / 100.0)));
            ASSERT_TRUE(sumsExactly(start, step, step / 100.0));
        }
    for (long long step = 0; step < MostSteps; ++step)
        for (long long start = step - NearZero; start <= step + NearZero; ++start) {
            ASSERT_TRUE(sumsExactly(start, -step, -(step / 100.0)));
            ASSERT_TRUE(sumsExactly(start, step, step / 100.0));
        }
}

} // namespace
