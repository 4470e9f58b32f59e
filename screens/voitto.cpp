// The win window: the centred win text on the win picture, "OK" between two cheering figures.
#include "voitto.h"

#include "Controls.h"
#include "HelpText.h"
#include "Twips.h"
#include "Windows.h"

namespace screens {

namespace {

// The win text ends with the same address as the help text.
QString winText() {
    return QStringLiteral("Onneksi olkoon pääsit pelin läpi!!! Lumiokka software kiittää sinua "
                          "pelaamisesta! Palautetta voi lähettää osoitteeseen ") +
           QString::fromUtf8(FeedbackAddress);
}

} // namespace

voitto::voitto(Windows& windows)
    : GameWindow(windows, WindowId::voitto, twipsSize(5040, 2895), twipsPoint(4080, 3375),
                 FrameClose::EndProgram) {
    // Below the picture the window's own background shows.
    setBackground(pictures::Picture::WinBackground);
    // The text's box is one pixel wider than the window, which cuts it off.
    QLabel* message = makeLabel(this, QStringLiteral("Label1"), twipsRect(0, 0, 5055, 1815),
                                winText(), Face::Comic1425, LabelLook::OnPicture);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    makePicture(this, QStringLiteral("Image1"), twipsPoint(120, 2040), pictures::Picture::Cheer);
    makePicture(this, QStringLiteral("Image2"), twipsPoint(4080, 2040), pictures::Picture::Cheer);
    QPushButton* okButton =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), Face::Comic1425);

    connect(okButton, &QPushButton::clicked, this, [this] { this->windows().end(); });

    okButton->setGeometry(twipsRect(1200, 2040, 2535, 735));
    setFocusOrder({okButton});
}

} // namespace screens
