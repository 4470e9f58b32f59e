// What the loss and win windows share: their picture, its text, and "OK".
#include "OutcomeWindow.h"

#include <QPushButton>

namespace screens {

OutcomeWindow::OutcomeWindow(WindowOperations& windows, WindowId id, QSize clientSize,
                             QPoint firstPlace, pictures::Picture background,
                             std::span<const ControlRow> controls)
    : GameWindow(windows, id, clientSize, firstPlace, FrameClose::EndProgram) {
    setBackground(background);
    addControls(this, controls);
    connect(control<QPushButton>(OkButton), &QPushButton::clicked, this,
            [this] { this->windows().end(); });
}

} // namespace screens
