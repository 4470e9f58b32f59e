// A random source that hands out numbers from a script, for exact tests.
#pragma once

#include "market/CompanyTable.h"
#include "market/RandomSource.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

class ScriptedRandom final : public market::RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> script) : script_(std::move(script)) {}

    // Appends one month's draws: per company its step count s (0..N-1) and
    // whether it rises; the third draw is 0. Exact: r = (s + 0.5) / N.
    void addMonth(const std::vector<int>& steps, const std::vector<bool>& rises) {
        for (std::size_t i = 0; i < market::CompanyCount; ++i) {
            const int n = market::CompanyTable[i].stepCounts;
            script_.push_back((steps.at(i) + 0.5) / n);
            script_.push_back(rises.at(i) ? 0.75 : 0.25);
            script_.push_back(0.0);
        }
    }

    void reseedFromClock() override { ++reseeds_; }
    // The next scripted number. A draw past the script's end gives 0, and the
    // first such draw fails the test with a message.
    double next() override {
        if (position_ < script_.size())
            return script_[position_++];
        if (!ranOut_)
            ADD_FAILURE() << "the scripted draws ran out: the script holds " << script_.size();
        ranOut_ = true;
        return 0.0;
    }

    std::size_t reseeds() const { return reseeds_; }
    std::size_t drawn() const { return position_; }

private:
    std::vector<double> script_;
    std::size_t position_ = 0;
    std::size_t reseeds_ = 0;
    bool ranOut_ = false;
};

} // namespace testing_support
