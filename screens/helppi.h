// The help window `helppi`: the rules in a scrolling text and "Okei asia selvä".
#pragma once

#include "GameWindow.h"

namespace screens {

class helppi : public GameWindow {
    Q_OBJECT
public:
    explicit helppi(Windows& windows);
};

} // namespace screens
