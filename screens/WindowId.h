// The six windows of the game, by name.
#pragma once

#include <array>
#include <string_view>

namespace screens {

enum class WindowId { Form1, Form2, Konkka, Form4, voitto, helppi };

inline constexpr std::array<WindowId, 6> AllWindows{WindowId::Form1,  WindowId::Form2,
                                                    WindowId::Konkka, WindowId::Form4,
                                                    WindowId::voitto, WindowId::helppi};

constexpr std::string_view windowName(WindowId id) {
    constexpr std::array<std::string_view, 6> names{"Form1", "Form2",  "Konkka",
                                                    "Form4", "voitto", "helppi"};
    return names[static_cast<std::size_t>(id)];
}

} // namespace screens
