// The start screen `Form1` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace screens {

class Form1 : public GameWindow {
    Q_OBJECT
public:
    explicit Form1(Windows& windows);
};

} // namespace screens
