// The loss window `Form4` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace screens {

class Form4 : public GameWindow {
    Q_OBJECT
public:
    explicit Form4(Windows& windows);
};

} // namespace screens
