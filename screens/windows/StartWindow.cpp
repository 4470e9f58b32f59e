// The start screen: the banner and its three buttons, each one window operation.
#include "StartWindow.h"

#include "screens/widgets/Twips.h"

#include <QPushButton>
#include <array>

namespace screens {

namespace {

// The three buttons stand top to bottom as "Pelaamaan", "Info", "Lopetus";
// the banner is four pixels wider than the window, whose edge cuts it off.
// clang-format off
constexpr std::array<ControlRow, 4> Controls{{
    {"Image1", Kind::Picture, {0, 0, 4500, 1500}, pictures::Picture::TitleBanner,
     {"Kurssiralli", "Pelin nimi"}},
    {StartWindow::PlayButton, Kind::Button, {960, 1680, 2535, 735}, "Pelaamaan", {"", "Aloittaa pelin"}, 1},
    {StartWindow::HelpButton, Kind::Button, {960, 2520, 2535, 735}, "Info", {"", "Näyttää peliohjeen"}, 3},
    {StartWindow::QuitButton, Kind::Button, {960, 3360, 2535, 735}, "Lopetus", {"", "Lopettaa pelin"}, 2},
}};
// clang-format on

} // namespace

StartWindow::StartWindow(WindowOperations& windows)
    : GameWindow(windows, WindowId::Start, twipsSize(4440, 4185), twipsPoint(4365, 2505),
                 FrameClose::EndProgram) {
    addControls(this, Controls);
    connect(control<QPushButton>(PlayButton), &QPushButton::clicked, this, &StartWindow::play);
    connect(control<QPushButton>(HelpButton), &QPushButton::clicked, this,
            [this] { this->windows().show(WindowId::Help); });
    connect(control<QPushButton>(QuitButton), &QPushButton::clicked, this,
            [this] { this->windows().end(); });
}

void StartWindow::play() {
    WindowOperations& operations = windows();
    operations.unload(WindowId::Start);
    operations.show(WindowId::Board);
}

} // namespace screens
