// The loss window `Form4`: the money ran out; "OK" ends the program.
#pragma once

#include "GameWindow.h"

namespace screens {

class LossWindow : public GameWindow {
    Q_OBJECT
public:
    explicit LossWindow(WindowRegistry& windows);

    // Object name of the one button.
    static constexpr std::string_view OkButton = "Command1";
};

} // namespace screens
