// The six windows of the game: their ids, classes and object names.
#pragma once

#include <array>
#include <string_view>

// Every window of the game, once, in the game's own order: its WindowId,
// the class that builds it and its object name, by which the desktop, the
// screen reader and the tests know it. Calls item(id, class, name) for each.
#define KURSSIRALLI_WINDOWS(item)                                                                  \
    item(Start, StartWindow, "Form1") item(Board, BoardWindow, "Form2")                            \
        item(Bankruptcy, BankruptcyNotice, "Konkka") item(Loss, LossWindow, "Form4")               \
            item(Win, WinWindow, "voitto") item(Help, HelpWindow, "helppi")

namespace screens {

#define KURSSIRALLI_WINDOW_ID(id, cls, name) id,
enum class WindowId { KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID) };
#undef KURSSIRALLI_WINDOW_ID

#define KURSSIRALLI_WINDOW_ID(id, cls, name) WindowId::id,
inline constexpr std::array AllWindows{KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID)};
#undef KURSSIRALLI_WINDOW_ID

// The window's object name.
constexpr std::string_view windowName(WindowId id) {
#define KURSSIRALLI_WINDOW_NAME(id, cls, name) name,
    constexpr std::array<std::string_view, AllWindows.size()> names{
        KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_NAME)};
#undef KURSSIRALLI_WINDOW_NAME
    return names[static_cast<std::size_t>(id)];
}

} // namespace screens
