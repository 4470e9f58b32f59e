// The start screen `Form1`: the title banner and "Pelaamaan", "Info", "Lopetus".
#pragma once

#include "GameWindow.h"

namespace screens {

class StartWindow : public GameWindow {
    Q_OBJECT
public:
    explicit StartWindow(WindowRegistry& windows);

private:
    // Unloads this window, then shows the board.
    void play();
};

} // namespace screens
