// The help window `helppi`: the rules in a scrolling text and "Okei asia selvä".
#pragma once

#include "GameWindow.h"

namespace screens {

class HelpWindow : public GameWindow {
    Q_OBJECT
public:
    explicit HelpWindow(WindowRegistry& windows);
};

} // namespace screens
