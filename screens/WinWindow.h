// The win window `voitto`: congratulations; "OK" ends the program.
#pragma once

#include "GameWindow.h"

namespace screens {

class WinWindow : public GameWindow {
    Q_OBJECT
public:
    explicit WinWindow(WindowRegistry& windows);

    // Object name of the one button.
    static constexpr std::string_view OkButton = "Command1";
};

} // namespace screens
