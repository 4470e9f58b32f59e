// The loss window: its message drawn straight onto the loss picture.
#include "LossWindow.h"

#include "MessageWindowTexts.h"
#include "screens/widgets/Twips.h"

#include <array>

namespace screens {

namespace {

// clang-format off
constexpr std::array<ControlRow, 2> Controls{{
    {"Label1", Kind::Label, {360, 120, 2895, 1335}, LossText, {}, 0, Face::Comic1425,
     Look::OnPicture},
    {OutcomeWindow::OkButton, Kind::Button, {720, 2040, 2415, 735}, "OK", {"", "Lopettaa pelin"}, 1,
     Face::Comic1425},
}};
// clang-format on

} // namespace

// The picture's last row is cut off by the window's edge.
LossWindow::LossWindow(WindowOperations& windows)
    : OutcomeWindow(windows, WindowId::Loss, twipsSize(3825, 2985), twipsPoint(4155, 3165),
                    pictures::Picture::LossBackground, Controls) {}

} // namespace screens
