// The win window `voitto`: congratulations; "OK" ends the program.
#pragma once

#include "GameWindow.h"

namespace screens {

class voitto : public GameWindow {
    Q_OBJECT
public:
    explicit voitto(Windows& windows);
};

} // namespace screens
