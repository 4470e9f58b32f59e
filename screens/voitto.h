// The win window `voitto` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace screens {

class voitto : public GameWindow {
    Q_OBJECT
public:
    explicit voitto(Windows& windows);
};

} // namespace screens
