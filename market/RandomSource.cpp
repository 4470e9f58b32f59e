// The game's own random source, reseeded from the clock at every month step.
#include "RandomSource.h"

#include <atomic>
#include <chrono>

namespace market {

namespace {

std::atomic<std::uint64_t> reseedCounter{0};

} // namespace

ClockRandomSource::ClockRandomSource() {
    reseedFromClock();
}

void ClockRandomSource::reseedFromClock() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t count = reseedCounter.fetch_add(1, std::memory_order_relaxed);
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(count >> 32)};
    engine_.seed(seed);
}

double ClockRandomSource::next() {
    // 53 random bits make every double in [0, 1) with a step of 2^-53.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace market
