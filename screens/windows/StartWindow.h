// The start screen `Form1`: the title banner and "Pelaamaan", "Info", "Lopetus".
#pragma once

#include "screens/widgets/GameWindow.h"

namespace screens {

class StartWindow : public GameWindow {
    Q_OBJECT
public:
    explicit StartWindow(WindowOperations& windows);

    // Object names of the controls.
    static constexpr std::string_view PlayButton = "Command1";
    static constexpr std::string_view HelpButton = "Command3";
    static constexpr std::string_view QuitButton = "Command2";

private:
    void play();
};

} // namespace screens
