// The loss window `Form4`: the money ran out; "OK" ends the program.
#pragma once

#include "GameWindow.h"

namespace screens {

class Form4 : public GameWindow {
    Q_OBJECT
public:
    explicit Form4(Windows& windows);
};

} // namespace screens
