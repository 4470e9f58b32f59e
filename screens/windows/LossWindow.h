// The loss window `Form4`: the money ran out; "OK" ends the program.
#pragma once

#include "OutcomeWindow.h"

namespace screens {

class LossWindow : public OutcomeWindow {
    Q_OBJECT
public:
    explicit LossWindow(WindowOperations& windows);
};

} // namespace screens
