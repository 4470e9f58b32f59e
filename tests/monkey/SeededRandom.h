// A random source for replayable games: seeded once, never from the clock.
#pragma once

#include "market/RandomSource.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace monkey {

// The month step's reseed is a no-op, so a seed fixes every draw of a game.
// A bull market leans every draw towards 1: more rises, and larger steps.
class SeededRandom final : public market::RandomSource {
public:
    SeededRandom(std::uint64_t seed, bool bullMarket) : engine_(seed), bull_(bullMarket) {}

    void reseedFromClock() override {}

    double next() override {
        const double uniform = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return bull_ ? 1.0 - (1.0 - uniform) * (1.0 - uniform) : uniform;
    }

private:
    std::mt19937_64 engine_;
    bool bull_;
};

} // namespace monkey
