// The start screen `Form1`: the title banner and "Pelaamaan", "Info", "Lopetus".
#pragma once

#include "GameWindow.h"

namespace screens {

class Form1 : public GameWindow {
    Q_OBJECT
public:
    explicit Form1(Windows& windows);

private:
    // Unloads this window, then shows the board.
    void play();
};

} // namespace screens
