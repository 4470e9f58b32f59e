// The object names of the board's controls for each company, in company table order.
#pragma once

#include "market/CompanyTable.h"

#include <array>
#include <string_view>

namespace screens {

// One company's controls by column, and its buttons' places in the
// board's focus order.
struct CompanyControlNames {
    std::string_view name;
    std::string_view fallArrow;
    std::string_view riseArrow;
    std::string_view price;
    std::string_view euro;
    std::string_view holding;
    std::string_view unit;
    std::string_view buy;
    std::string_view sell;
    int buyFocus;
    int sellFocus;
};

// clang-format off
inline constexpr std::array<CompanyControlNames, market::CompanyCount> CompanyControls{{
    // name     fall  rise  price       euro         holding  unit         buy      sell    focus
    {"Label4",  "ka", "ky", "KKkurssi", "Label3(1)", "KKoma", "Label9(0)", "Osta1", "Myy1", 1, 2},
    {"Label2",  "MA", "my", "Mkurssi",  "Label3(2)", "Moma",  "Label9(1)", "Osta2", "Myy2", 4, 5},
    {"Label8",  "sa", "sy", "Skurssi",  "Label3(3)", "Soma",  "Label9(2)", "osta3", "Myy3", 7, 6},
    {"Label10", "ga", "gy", "Gkurssi",  "Label3(4)", "Goma",  "Label9(3)", "Osta4", "myy4", 8, 9},
    {"Label11", "ra", "ry", "Rkurssi",  "Label3(5)", "Roma",  "Label9(4)", "Osta5", "Myy5", 10, 11},
    {"Label12", "ba", "by", "BKurssi",  "Label3(6)", "Boma",  "Label9(5)", "osta6", "myy6", 12, 13},
}};
// clang-format on

} // namespace screens
