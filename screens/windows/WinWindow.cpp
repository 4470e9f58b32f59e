// The win window: the centred win text on the win picture, "OK" between two cheering figures.
#include "WinWindow.h"

#include "MessageWindowTexts.h"
#include "screens/widgets/Twips.h"

#include <array>

namespace screens {

namespace {

// The text's box is one pixel wider than the window, which cuts it off.
// clang-format off
constexpr std::array<ControlRow, 4> Controls{{
    {"Label1", Kind::Label, {0, 0, 5055, 1815}, WinText, {}, 0, Face::Comic1425,
     Look::OnPictureCentred},
    {"Image1", Kind::Picture, {120, 2040, 750, 750}, pictures::Picture::Cheer,
     {"Hurraava hahmo", ""}},
    {"Image2", Kind::Picture, {4080, 2040, 750, 750}, pictures::Picture::Cheer,
     {"Hurraava hahmo", ""}},
    {OutcomeWindow::OkButton, Kind::Button, {1200, 2040, 2535, 735}, "OK", {"", "Lopettaa pelin"}, 1,
     Face::Comic1425},
}};
// clang-format on

} // namespace

// Below the picture the window's own background shows.
WinWindow::WinWindow(WindowOperations& windows)
    : OutcomeWindow(windows, WindowId::Win, twipsSize(5040, 2895), twipsPoint(4080, 3375),
                    pictures::Picture::WinBackground, Controls) {}

} // namespace screens
