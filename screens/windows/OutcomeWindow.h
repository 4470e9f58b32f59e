// What the loss and win windows share: a picture with its text, and "OK", which ends the program.
#pragma once

#include "screens/widgets/GameWindow.h"

namespace screens {

class OutcomeWindow : public GameWindow {
    Q_OBJECT
public:
    // Object name of the one button.
    static constexpr std::string_view OkButton = "Command1";

protected:
    // Draws the picture as the background, makes the controls and lets the
    // button OkButton, which controls must hold, end the program; a close
    // from the frame ends it too.
    OutcomeWindow(WindowOperations& windows, WindowId id, QSize clientSize, QPoint firstPlace,
                  pictures::Picture background, std::span<const ControlRow> controls);
};

} // namespace screens
