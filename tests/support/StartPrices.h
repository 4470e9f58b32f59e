// The six companies' prices at the start of a game, as the board shows them.
#pragma once

#include <array>

namespace testing_support {

inline constexpr std::array<const char*, 6> StartPrices{"3,35",  "12,05", "25,25",
                                                        "52,40", "61,35", "37,50"};

} // namespace testing_support
