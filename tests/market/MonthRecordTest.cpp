// A month's requests recorded as news while the screens still get every one, in order.
#include "market/MonthRecord.h"

#include "RecordedRequests.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using market::MonthNews;
using market::Outcome;
using testing_support::RecordedRequests;

// The requests of a case serve twice, as the script played into the record and as the log expected
// from the screens. They therefore use the wording that RecordedRequests logs.
TEST(MonthRecord, RecordsEveryRequestAndPassesItOn) {
    struct Case {
        const char* what;
        std::vector<std::string> requests;
        MonthNews news;
    };
    const std::vector<Case> cases{
        {"a quiet month", {}, {}},
        {"a notice", {"notice Malio Oy"}, {{"Malio Oy"}, Outcome::None}},
        {"two notices and the loss",
         {"notice Somero Oy", "notice Karkki King Oy", "loss"},
         {{"Somero Oy", "Karkki King Oy"}, Outcome::Loss}},
        {"the win", {"win"}, {{}, Outcome::Win}},
    };
    for (const Case& c : cases) {
        RecordedRequests screens;
        // Each case gets a new record, so news from an earlier case cannot leak into the next.
        market::MonthRecord record(screens);
        for (const std::string& request : c.requests) {
            if (request == "loss")
                record.loss();
            else if (request == "win")
                record.win();
            else
                record.bankruptcyNotice(request.substr(std::string("notice ").size()));
        }
        EXPECT_EQ(screens.log, c.requests) << c.what;
        EXPECT_EQ(record.news(), c.news) << c.what;
    }
}

// A board with Karkki King below its floor and the money below zero.
market::BoardState brokeBoard() {
    // This board yields both kinds of news in one month: 0,5 is under row 0's floor, and money of
    // -1 means a loss.
    market::BoardState state = market::BoardState::initial();
    state.rows[0].price = "0,5";
    state.money = "-1";
    return state;
}

TEST(RecordedMonthStep, ReturnsTheMonthsNewsEachTimeAnew) {
    testing_support::ScriptedRandom random;
    RecordedRequests screens;
    market::BoardState state = brokeBoard();
    const std::vector<bool> allRise(market::CompanyCount, true);
    const std::vector<int> noSteps(market::CompanyCount, 0);
    random.addMonth(noSteps, allRise);
    EXPECT_EQ(market::recordedMonthStep(state, random, screens),
              (MonthNews{{"Karkki King Oy"}, Outcome::Loss}));
    // The first month already moved the bankrupt row to its new price above the floor. With the
    // money restored as well, nothing is left to report.
    state.money = "1000";
    random.addMonth(noSteps, allRise);
    EXPECT_EQ(market::recordedMonthStep(state, random, screens), MonthNews{});
    // The screens' log runs across both months, so it also shows that the second month sent no
    // request.
    EXPECT_EQ(screens.log, (std::vector<std::string>{"notice Karkki King Oy", "loss"}));
}

} // namespace
