// A random source factory for a game whose sources all draw from one source the test
// keeps.
#pragma once

#include "market/RandomSource.h"

#include <memory>

namespace testing_support {

// Passes every reseed and draw on to the lent source.
class LentRandom final : public market::RandomSource {
public:
    explicit LentRandom(market::RandomSource& source) : source_(source) {}
    void reseedFromClock() override { source_.reseedFromClock(); }
    double next() override { return source_.next(); }

private:
    market::RandomSource& source_;
};

// A random source factory for screens::Game: every board it makes draws from source.
inline auto lend(market::RandomSource& source) {
    return [&source]() -> std::unique_ptr<market::RandomSource> {
        return std::make_unique<LentRandom>(source);
    };
}

} // namespace testing_support
