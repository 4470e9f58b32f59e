// The loss window: its message drawn straight onto the loss picture.
#include "Form4.h"

#include "Controls.h"
#include "Twips.h"
#include "Windows.h"

namespace screens {

Form4::Form4(Windows& windows)
    : GameWindow(windows, WindowId::Form4, twipsSize(3825, 2985), twipsPoint(4155, 3165),
                 FrameClose::EndProgram) {
    setBackground(pictures::Picture::LossBackground); // its last row is cut off
    makeLabel(this, QStringLiteral("Label1"), twipsRect(360, 120, 2895, 1335),
              QStringLiteral("Voi voi, kävi niin että rahasi pääsivät loppumaan. "),
              Face::Comic1425, LabelLook::OnPicture);
    QPushButton* okButton =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), Face::Comic1425);

    connect(okButton, &QPushButton::clicked, this, [this] { this->windows().end(); });

    okButton->setGeometry(twipsRect(720, 2040, 2415, 735));
    setFocusOrder({okButton});
}

} // namespace screens
