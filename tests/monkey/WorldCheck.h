// The rules that must hold after every event, whatever the player did.
#pragma once

#include <QString>

namespace screens {
class WindowRegistry;
}

namespace monkey {

// Checks the windows and the board against the game's invariants; returns
// what is broken, or an empty string. afterFirstMonth: a month step has run.
QString brokenRule(const screens::WindowRegistry& windows, bool afterFirstMonth);

} // namespace monkey
