// The rules' requests of the screens, recorded in order instead of carried out.
#pragma once

#include "market/ScreenRequests.h"

#include <string>
#include <vector>

namespace testing_support {

// Each request as a line of the log: "notice NAME", "loss" or "win".
class RecordedRequests final : public market::ScreenRequests {
public:
    void bankruptcyNotice(std::string_view name) override {
        log.push_back("notice " + std::string(name));
    }
    void loss() override { log.emplace_back("loss"); }
    void win() override { log.emplace_back("win"); }
    std::vector<std::string> log;
};

} // namespace testing_support
