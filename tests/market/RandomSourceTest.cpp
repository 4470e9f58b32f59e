// The game's clock-seeded random source: range, reseeding and distribution.
#include "market/RandomSource.h"

#include "RecordedRequests.h"
#include "market/MonthStep.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ClockRandomSource, NumbersLieInTheHalfOpenUnitInterval) {
    market::ClockRandomSource random;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ClockRandomSource, ImmediateReseedsDoNotRepeatTheirDraws) {
    market::ClockRandomSource random;
    std::vector<std::vector<double>> runs;
    for (int run = 0; run < 50; ++run) {
        random.reseedFromClock();
        std::vector<double> draws;
        for (int i = 0; i < 18; ++i)
            draws.push_back(random.next());
        for (const auto& earlier : runs)
            ASSERT_NE(earlier, draws) << "run " << run;
        runs.push_back(draws);
    }
}

TEST(ClockRandomSource, MonthStepsDrawUniformStepsAndDirections) {
    // Row 1 has 200 step counts: over many months from a fixed start price,
    // every step count 0..199 and both directions turn up about equally.
    constexpr int Months = 100000;
    market::ClockRandomSource random;
    testing_support::RecordedRequests requests;
    std::array<int, 200> steps{};
    int rises = 0;
    for (int m = 0; m < Months; ++m) {
        market::BoardState state = market::BoardState::initial();
        market::monthStep(state, random, requests);
        const double moved = market::readAmount(state.rows[0].price) - 3.35;
        const int s = static_cast<int>(std::lround(std::abs(moved) * 100));
        ASSERT_GE(s, 0);
        ASSERT_LT(s, 200);
        ++steps[static_cast<std::size_t>(s)];
        rises += state.rows[0].riseArrowVisible ? 1 : 0;
    }
    // Expected 500 per step count (s = 0 counts both directions equally):
    // a bound of ±40 % is many standard deviations wide, so it cannot flake.
    for (std::size_t s = 0; s < steps.size(); ++s) {
        EXPECT_GT(steps[s], 300) << s;
        EXPECT_LT(steps[s], 700) << s;
    }
    EXPECT_GT(rises, Months * 0.48);
    EXPECT_LT(rises, Months * 0.52);
}

} // namespace
