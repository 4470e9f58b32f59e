// A game of Kurssiralli: its windows, and the random sources its boards draw from.
#pragma once

#include "WindowRegistry.h"
#include "market/RandomSource.h"

#include <functional>
#include <memory>

namespace screens {

// The owner of one game: it makes each window the registry asks for, in its
// design state, and hands each new board a random source of its own.
class Game {
public:
    // Makes the random source of a new board: the game's draws from the
    // clock, tests' from a script.
    using RandomFactory = std::function<std::unique_ptr<market::RandomSource>()>;

    Game(RandomFactory newRandomSource, WindowRegistry::EndHandler onEnd);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    WindowRegistry& windows() { return windows_; }

private:
    QWidget* newWindow(WindowId id);

    RandomFactory newRandomSource_;
    WindowRegistry windows_;
};

} // namespace screens
