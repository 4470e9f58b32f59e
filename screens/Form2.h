// The board `Form2` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace market {
class RandomSource;
}

namespace screens {

class Form2 : public GameWindow {
    Q_OBJECT
public:
    explicit Form2(Windows& windows, market::RandomSource& random);
};

} // namespace screens
