// The win window `voitto`: congratulations; "OK" ends the program.
#pragma once

#include "OutcomeWindow.h"

namespace screens {

class WinWindow : public OutcomeWindow {
    Q_OBJECT
public:
    explicit WinWindow(WindowOperations& windows);
};

} // namespace screens
