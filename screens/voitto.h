// The win window `voitto`: congratulations; "OK" ends the program.
#pragma once

#include "GameWindow.h"

namespace screens {

class voitto : public GameWindow {
    Q_OBJECT
public:
    explicit voitto(Windows& windows);

protected:
    // The win picture at the top-left, unscaled; the strip below it keeps
    // the window's own background.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screens
