// The six windows of the game, by name.
#pragma once

#include <array>
#include <string_view>

// Every window of the game, once: each name is its window's class, its
// WindowId and its object name. Calls item(name) for each window in turn.
#define KURSSIRALLI_WINDOWS(item)                                                                  \
    item(Form1) item(Form2) item(Konkka) item(Form4) item(voitto) item(helppi)

namespace screens {

#define KURSSIRALLI_WINDOW_ID(name) name,
enum class WindowId { KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID) };
#undef KURSSIRALLI_WINDOW_ID

#define KURSSIRALLI_WINDOW_ID(name) WindowId::name,
inline constexpr std::array AllWindows{KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID)};
#undef KURSSIRALLI_WINDOW_ID

constexpr std::string_view windowName(WindowId id) {
#define KURSSIRALLI_WINDOW_NAME(name) #name,
    constexpr std::array<std::string_view, AllWindows.size()> names{
        KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_NAME)};
#undef KURSSIRALLI_WINDOW_NAME
    return names[static_cast<std::size_t>(id)];
}

} // namespace screens
