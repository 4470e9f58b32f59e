// The loss window: its message drawn straight onto the loss picture.
#include "Form4.h"

#include "Controls.h"
#include "Twips.h"
#include "Windows.h"
#include "WrapButton.h"

#include <QPainter>

namespace screens {

Form4::Form4(Windows& windows)
    : GameWindow(windows, WindowId::Form4, twipsSize(3825, 2985), twipsPoint(4155, 3165),
                 FrameClose::EndProgram) {
    QLabel* message = makeLabel(
        this, QStringLiteral("Label1"), twipsRect(360, 120, 2895, 1335),
        QStringLiteral("Voi voi, kävi niin että rahasi pääsivät loppumaan. "), Face::Comic1425);
    message->setAutoFillBackground(false);
    auto* okButton = new WrapButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setFont(faceFont(Face::Comic1425));

    connect(okButton, &QPushButton::clicked, this, [this] { this->windows().end(); });

    okButton->setGeometry(twipsRect(720, 2040, 2415, 735));
    setFocusOrder({okButton});
}

void Form4::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0,
                       pictures::pixmap(pictures::Picture::LossBackground, devicePixelRatioF()));
}

} // namespace screens
