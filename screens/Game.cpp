// Makes the game's windows, each from its class in the list of windows.
#include "Game.h"

#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/HelpWindow.h"
#include "screens/windows/LossWindow.h"
#include "screens/windows/StartWindow.h"
#include "screens/windows/WinWindow.h"

#include <type_traits>
#include <utility>

namespace screens {

namespace {

// A window in its design state; a board with a random source of its own.
template <class W>
QWidget* newWindowOf(WindowOperations& windows, const Game::RandomFactory& newRandomSource) {
    if constexpr (std::is_constructible_v<W, WindowOperations&,
                                          std::unique_ptr<market::RandomSource>>)
        return new W(windows, newRandomSource());
    else
        return new W(windows);
}

} // namespace

Game::Game(RandomFactory newRandomSource, WindowRegistry::EndHandler onEnd)
    : newRandomSource_(std::move(newRandomSource)),
      windows_([this](WindowId id) { return newWindow(id); }, std::move(onEnd)) {}

QWidget* Game::newWindow(WindowId id) {
    switch (id) {
#define KURSSIRALLI_NEW_WINDOW(id, cls, name, word)                                                \
    case WindowId::id:                                                                             \
        return newWindowOf<cls>(windows_, newRandomSource_);
        KURSSIRALLI_WINDOWS(KURSSIRALLI_NEW_WINDOW)
#undef KURSSIRALLI_NEW_WINDOW
    }
    return nullptr;
}

} // namespace screens
