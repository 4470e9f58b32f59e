// A seeded random player that clicks and types at whatever windows are on screen.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <random>

namespace monkey {

enum class Gesture {
    Click,         // a mouse click on a button, enabled or not
    Space,         // Space on the focused control of the active window
    Enter,         // Enter on the focused control of the active window
    Tab,           // Tab in the active window
    F1,            // F1 in the active window
    F12,           // F12 in the active window
    AltP,          // Alt+P in the active window
    MenuBarClick,  // a click on the menu bar's "Peli"
    MenuItemClick, // a click on an item of the open menu
    MenuKey,       // H or L in the open menu
    Escape,        // Esc in the open menu
    FrameClose,    // the frame's close box
};

// What one event did, as far as the rules of ending care.
struct Action {
    Gesture gesture = Gesture::Click;
    QString window; // objectName of the window acted on
    QString target; // objectName of the button or menu item pressed, if any
    bool targetEnabled = true;
    bool windowActive = false; // the window was the active one when a key went to it

    // True when this event must end the program, false when it must not.
    bool mustEnd() const;
    // True for a click, Space or Enter on the target.
    bool presses() const;
    QString describe() const;
};

// How a player weighs the board's buttons.
enum class Style {
    Random,   // every button alike
    Careful,  // buys only what its money pays for
    Strategy, // careful, and buys what has fallen, sells what has risen, and
              // sells everything once its shares and money pass the win
};

class MonkeyPlayer {
public:
    MonkeyPlayer(std::uint64_t seed, Style style) : random_(seed), style_(style) {}

    // Picks one gesture at random among those the screen offers now and
    // sends it as real mouse or key events. Needs a visible game window.
    Action act();

private:
    Action actOnMenu(QWidget* menu);
    Action actOnWindow(QWidget* window);
    int pick(int count);

    // False when a careful player would not press this button: a purchase
    // that the money does not cover.
    bool canAfford(QWidget* window, const QString& button) const;
    // How often a strategy player presses an enabled button of the board,
    // against an ordinary button's weight.
    double strategyWeight(QWidget* board, const QString& button) const;

    std::mt19937_64 random_;
    Style style_;
};

} // namespace monkey
