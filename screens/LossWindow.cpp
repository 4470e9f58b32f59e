// The loss window: its message drawn straight onto the loss picture.
#include "LossWindow.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QPushButton>
#include <array>

namespace screens {

namespace {

// clang-format off
constexpr std::array<ControlRow, 2> Controls{{
    {"Label1", Kind::Label, {360, 120, 2895, 1335},
     "Voi voi, kävi niin että rahasi pääsivät loppumaan. ", {}, 0, Face::Comic1425,
     Look::OnPicture},
    {LossWindow::OkButton, Kind::Button, {720, 2040, 2415, 735}, "OK", {"", "Lopettaa pelin"}, 1,
     Face::Comic1425},
}};
// clang-format on

} // namespace

LossWindow::LossWindow(WindowRegistry& windows)
    : GameWindow(windows, WindowId::Loss, twipsSize(3825, 2985), twipsPoint(4155, 3165),
                 FrameClose::EndProgram) {
    setBackground(pictures::Picture::LossBackground); // its last row is cut off
    addControls(this, Controls);
    connect(control<QPushButton>(OkButton), &QPushButton::clicked, this,
            [this] { this->windows().end(); });
}

} // namespace screens
