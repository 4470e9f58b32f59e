// The bankruptcy notice: the company's name over the sentence that it went bankrupt.
#include "Konkka.h"

#include "Controls.h"
#include "Twips.h"
#include "Windows.h"

namespace screens {

Konkka::Konkka(Windows& windows)
    : GameWindow(windows, WindowId::Konkka, twipsSize(3555, 2370), twipsPoint(4485, 3840),
                 FrameClose::HideWindow) {
    // The name's box reaches past the right edge and is cut off there.
    yritys_ = makeLabel(this, QStringLiteral("yritys"), twipsRect(120, 120, 3495, 495),
                        QStringLiteral("Label1"), Face::Comic12);
    yritys_->setFont(gameFont(ComicSans, 12, true, true));
    makeLabel(this, QStringLiteral("Label1"), twipsRect(120, 600, 3255, 1095),
              QStringLiteral("on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet."),
              Face::Comic12);
    QPushButton* okButton =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("Ok"), Face::Comic12);

    connect(okButton, &QPushButton::clicked, this, [this] { this->windows().hide(id()); });

    okButton->setGeometry(twipsRect(840, 1800, 1575, 495));
    setFocusOrder({okButton});
}

void Konkka::setCompanyName(const QString& name) {
    yritys_->setText(name);
}

} // namespace screens
