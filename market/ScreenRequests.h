// The three things the rules ask of the screens; each returns at once.
#pragma once

#include <string_view>

namespace market {

class ScreenRequests {
public:
    virtual ~ScreenRequests() = default;
    // Tell the player that this company has gone bankrupt. There is one
    // notice; a further request replaces the name in it.
    virtual void bankruptcyNotice(std::string_view companyName) = 0;
    // The game is lost: the board leaves the screen for the loss window.
    virtual void loss() = 0;
    // The game is won: the board leaves the screen for the win window.
    virtual void win() = 0;
};

} // namespace market
