// Where the month step gets its random numbers.
#pragma once

#include <cstdint>
#include <random>

namespace market {

// A source of uniform numbers in [0, 1) that can be reseeded from the clock.
// Tests script the numbers; the game uses ClockRandomSource.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // The next number, uniform in [0, 1).
    virtual double next() = 0;
};

// Mixes a high-resolution clock reading and a per-process counter into the
// seed of a 64-bit Mersenne Twister, so that two reseeds within one clock
// tick still give different numbers.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    void reseedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace market
