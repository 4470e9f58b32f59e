// The help window `helppi`: the rules in a scrolling text and "Okei asia selvä".
#pragma once

#include "screens/widgets/GameWindow.h"

namespace screens {

class HelpWindow : public GameWindow {
    Q_OBJECT
public:
    explicit HelpWindow(WindowOperations& windows);

    // Object names of the controls.
    static constexpr std::string_view RulesText = "Text1";
    static constexpr std::string_view CloseButton = "alkuun";
};

} // namespace screens
