// The six listed companies with every constant the rules use, in board order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace market {

// A company's shocks in euros and the range of the month step's third draw.
// No rule applies a shock yet: the amounts stay with the company they belong
// to for a version that lets them move prices. The third draw is made every
// month all the same, so that a game's draws already come in that order.
struct Shock {
    double fall;
    double rise;
    int drawMin;
    int drawMax;
};

// One fixed row of the company table.
struct Company {
    std::string_view name;
    std::string_view initialPrice;
    int stepCounts; // a month moves the price by 0 to N - 1 hundredths
    double floor;   // a start price below this bankrupts the company
    std::string_view priceAfterBankruptcy;
    double recoveryLevel; // a start price above this enables buying again
    Shock shock;
};

inline constexpr std::size_t CompanyCount = 6;

// clang-format off
inline constexpr std::array<Company, CompanyCount> CompanyTable{{
    // name             initial  N     floor after    recovery shock
    {"Karkki King Oy", "3,35",  200,  1,    "3,1",   3.2,     {5, 5, 1, 10}},
    {"Malio Oy",       "12,05", 500,  1,    "10",    12,      {8, 10, 1, 8}},
    {"Somero Oy",      "25,25", 1000, 5,    "25",    26,      {14, 14, 0, 11}},
    {"Gigasofta Oy",   "52,40", 2000, 20,   "50",    52,      {30, 35, 0, 17}},
    {"Rambonia Oy",    "61,35", 1200, 20,   "54,21", 54.22,   {20, 30, 0, 9}},
    {"Mc Burger Oy",   "37,50", 800,  20,   "30",    30.22,   {20, 20, 0, 14}},
}};
// clang-format on

inline constexpr std::string_view InitialMoney = "1000";
inline constexpr double LossBelow = 0;
inline constexpr double WinAbove = 10000;

} // namespace market
