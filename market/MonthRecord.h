// What a month step asked of the screens, kept as data while it is passed on to them.
#pragma once

#include "BoardState.h"
#include "RandomSource.h"
#include "ScreenRequests.h"

#include <string>
#include <string_view>
#include <vector>

namespace market {

// How a month ended the game, if it did.
enum class Outcome { None, Loss, Win };

// A month's requests: the companies that went bankrupt, in the order of their
// notices, and the outcome.
struct MonthNews {
    std::vector<std::string> bankrupt;
    Outcome outcome = Outcome::None;

    bool operator==(const MonthNews&) const = default;
};

// Passes every request on to the screens, unchanged and in order, and records it.
class MonthRecord final : public ScreenRequests {
public:
    explicit MonthRecord(ScreenRequests& screens) : screens_(screens) {}

    void bankruptcyNotice(std::string_view companyName) override;
    void loss() override;
    void win() override;

    const MonthNews& news() const { return news_; }

private:
    ScreenRequests& screens_;
    MonthNews news_;
};

// The month step, its requests carried out by screens; returns what they were.
MonthNews recordedMonthStep(BoardState& state, RandomSource& random, ScreenRequests& screens);

} // namespace market
