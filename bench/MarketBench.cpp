// Benchmarks of the rules alone: a month step, a buy and a sell.
#include "market/BoardState.h"
#include "market/MonthStep.h"
#include "market/RandomSource.h"
#include "market/ScreenRequests.h"
#include "market/Trading.h"

#include <benchmark/benchmark.h>

namespace {

// Counts the requests so the optimiser cannot drop them.
class CountingRequests final : public market::ScreenRequests {
public:
    void bankruptcyNotice(std::string_view) override { ++notices; }
    void loss() override { ++losses; }
    void win() override { ++wins; }
    long notices = 0;
    long losses = 0;
    long wins = 0;
};

// One click of "Seuraava kuukausi" with the game's own clock-seeded source;
// the board walks on from month to month as in play.
void monthStepOnRules(benchmark::State& bench) {
    market::BoardState state = market::BoardState::initial();
    market::ClockRandomSource random;
    CountingRequests requests;
    for (auto _ : bench) {
        market::monthStep(state, random, requests);
        benchmark::DoNotOptimize(state);
    }
    bench.counters["notices"] = benchmark::Counter(static_cast<double>(requests.notices),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(monthStepOnRules);

// One buy of the given row; money sinks below zero as purchases go on.
void buyOneShare(benchmark::State& bench) {
    const auto row = static_cast<std::size_t>(bench.range(0));
    market::BoardState state = market::BoardState::initial();
    for (auto _ : bench) {
        market::buy(state, row);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(buyOneShare)->Arg(0)->Arg(3);

// One sale of the given row, from a holding larger than any run sells.
void sellOneShare(benchmark::State& bench) {
    const auto row = static_cast<std::size_t>(bench.range(0));
    market::BoardState state = market::BoardState::initial();
    state.rows[row].holding = "1000000000000";
    state.rows[row].sellEnabled = true;
    for (auto _ : bench) {
        market::sell(state, row);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(sellOneShare)->Arg(0)->Arg(3);

} // namespace

BENCHMARK_MAIN();
