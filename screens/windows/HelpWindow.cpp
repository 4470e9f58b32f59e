// The help window: the rules in a scrolling text box, and the button that hides it.
#include "HelpWindow.h"

#include "HelpText.h"
#include "screens/widgets/Twips.h"

#include <QPushButton>
#include <array>

namespace screens {

namespace {

const std::string Text = helpText();

// clang-format off
const std::array<ControlRow, 2> Controls{{
    {HelpWindow::RulesText, Kind::TextBox, {120, 120, 5175, 3255}, std::string_view(Text),
     {"Peliohje", "Pelin säännöt ja tekijät"}, 1},
    {HelpWindow::CloseButton, Kind::Button, {1200, 3480, 2895, 495}, "Okei asia selvä",
     {"", "Sulkee peliohjeen"}, 2, Face::Comic1425},
}};
// clang-format on

} // namespace

HelpWindow::HelpWindow(WindowOperations& windows)
    : GameWindow(windows, WindowId::Help, twipsSize(5400, 4065), twipsPoint(3885, 2925),
                 FrameClose::HideWindow) {
    addControls(this, Controls);
    connect(control<QPushButton>(CloseButton), &QPushButton::clicked, this,
            [this] { this->windows().hide(id()); });
}

} // namespace screens
