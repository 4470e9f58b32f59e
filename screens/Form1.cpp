// The start screen.
#include "Form1.h"

#include "Controls.h"
#include "Twips.h"
#include "Windows.h"

#include <array>

namespace screens {

namespace {

// The three buttons, top to bottom, at x 960 and 2535 × 735 twips.
struct ButtonSpec {
    const char* name;
    const char* caption;
    // In twips, like the sizes: the tops are 840 apart and a button is 735 high, which leaves a
    // gap of 105.
    int top;
};

// The constructor names the buttons by their position in this table, so moving a row here would
// give its click handler to another button.
constexpr std::array<ButtonSpec, 3> Buttons{{
    {"Command1", "Pelaamaan", 1680},
    {"Command3", "Info", 2520},
    {"Command2", "Lopetus", 3360},
}};

} // namespace

Form1::Form1(Windows& windows)
    : GameWindow(windows, WindowId::Form1, twipsSize(4440, 4185), twipsPoint(4365, 2505),
                 FrameClose::EndProgram) {
    // The banner is four pixels wider than the window; its edge is cut off.
    makePicture(this, QStringLiteral("Image1"), QPoint(0, 0), pictures::Picture::TitleBanner);
    std::array<QPushButton*, Buttons.size()> buttons{};
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        buttons[i] = makeButton(this, QString::fromUtf8(Buttons[i].name),
                                QString::fromUtf8(Buttons[i].caption), Face::Comic12);
    // Follows the table's order: play, info, quit.
    auto [playButton, infoButton, quitButton] = buttons;

    connect(playButton, &QPushButton::clicked, this, &Form1::play);
    connect(infoButton, &QPushButton::clicked, this,
            [this] { this->windows().show(WindowId::helppi); });
    connect(quitButton, &QPushButton::clicked, this, [this] { this->windows().end(); });

    for (std::size_t i = 0; i < Buttons.size(); ++i)
        buttons[i]->setGeometry(twipsRect(960, Buttons[i].top, 2535, 735));
    // The Tab key goes from play to quit and then to info, unlike the order from top to bottom.
    setFocusOrder({playButton, quitButton, infoButton});
}

void Form1::play() {
    // Fetched before the unload, so that nothing of this window is used after it.
    Windows& registry = windows();
    registry.unload(WindowId::Form1);
    registry.show(WindowId::Form2);
}

} // namespace screens
