// The six windows of the game: their ids, classes and object names.
#pragma once

#include <array>
#include <string_view>

// Every window of the game, once, in the game's own order: its WindowId,
// the class that builds it, its object name, by which the desktop and the
// tests know it, and the word by which a screen reader tells it from the
// others, whose captions all read "Kurssiralli". Calls item(id, class, name,
// word) for each.
// clang-format off
#define KURSSIRALLI_WINDOWS(item)                                       \
    item(Start,      StartWindow,      "Form1",   "aloitus")            \
    item(Board,      BoardWindow,      "Form2",   "pelilauta")          \
    item(Bankruptcy, BankruptcyNotice, "Konkka",  "konkurssi-ilmoitus") \
    item(Loss,       LossWindow,       "Form4",   "häviö")              \
    item(Win,        WinWindow,        "voitto",  "voitto")             \
    item(Help,       HelpWindow,       "helppi",  "peliohje")
// clang-format on

namespace screens {

#define KURSSIRALLI_WINDOW_ID(id, cls, name, word) id,
enum class WindowId { KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID) };
#undef KURSSIRALLI_WINDOW_ID

#define KURSSIRALLI_WINDOW_ID(id, cls, name, word) WindowId::id,
inline constexpr std::array AllWindows{KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_ID)};
#undef KURSSIRALLI_WINDOW_ID

// How a window is named: its object name and the word a screen reader says after its caption.
struct WindowNames {
    std::string_view object;
    std::string_view spoken;
};

constexpr WindowNames windowNames(WindowId id) {
#define KURSSIRALLI_WINDOW_NAMES(id, cls, name, word) WindowNames{name, word},
    constexpr std::array<WindowNames, AllWindows.size()> names{
        KURSSIRALLI_WINDOWS(KURSSIRALLI_WINDOW_NAMES)};
#undef KURSSIRALLI_WINDOW_NAMES
    return names[static_cast<std::size_t>(id)];
}

// The window's object name.
constexpr std::string_view windowName(WindowId id) {
    return windowNames(id).object;
}

// The notice and the outcome windows, which a screen reader reads whole as
// they open, as it reads a dialog.
constexpr bool isMessageWindow(WindowId id) {
    return id == WindowId::Bankruptcy || id == WindowId::Loss || id == WindowId::Win;
}

} // namespace screens
