// The help window `helppi` (placeholder until its layout lands).
#pragma once

#include "GameWindow.h"

namespace screens {

class helppi : public GameWindow {
    Q_OBJECT
public:
    explicit helppi(Windows& windows);
};

} // namespace screens
