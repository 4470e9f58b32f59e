// Records a month's requests on their way to the screens.
#include "MonthRecord.h"

#include "MonthStep.h"

namespace market {

void MonthRecord::bankruptcyNotice(std::string_view companyName) {
    news_.bankrupt.emplace_back(companyName);
    screens_.bankruptcyNotice(companyName);
}

void MonthRecord::loss() {
    news_.outcome = Outcome::Loss;
    screens_.loss();
}

void MonthRecord::win() {
    news_.outcome = Outcome::Win;
    screens_.win();
}

MonthNews recordedMonthStep(BoardState& state, RandomSource& random, ScreenRequests& screens) {
    MonthRecord record(screens);
    monthStep(state, random, record);
    return record.news();
}

} // namespace market
