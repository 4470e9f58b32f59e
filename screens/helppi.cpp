// The help window.
#include "helppi.h"

#include "Controls.h"
#include "HelpText.h"
#include "Twips.h"
#include "Windows.h"

#include <QPlainTextEdit>

namespace screens {

// Fills a read-only, scrolling text box with the help text and puts one button under it. The
// button and the frame's close both end in `Windows::hide`, so the same window, text included, is
// reused on the next show.
helppi::helppi(Windows& windows)
    : GameWindow(windows, WindowId::helppi, twipsSize(5400, 4065), twipsPoint(3885, 2925),
                 FrameClose::HideWindow) {
    auto* textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("Text1"));
    textBox->setPlainText(QString::fromStdString(helpText()));
    textBox->setReadOnly(true);
    // Must follow `setReadOnly`, which resets these flags itself.
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox->setTabChangesFocus(true);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox->setWordWrapMode(QTextOption::WordWrap);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setFont(faceFont(Face::Comic12));
    QPushButton* backButton = makeButton(this, QStringLiteral("alkuun"),
                                         QStringLiteral("Okei asia selvä"), Face::Comic1425);

    connect(backButton, &QPushButton::clicked, this,
            [this] { this->windows().hide(WindowId::helppi); });

    // In pixels the box spans y 8 to 225 and the button 232 to 265, inside the 271 high client
    // area.
    textBox->setGeometry(twipsRect(120, 120, 5175, 3255));
    backButton->setGeometry(twipsRect(1200, 3480, 2895, 495));
    // The text box comes first, so each show gives it the focus.
    setFocusOrder({textBox, backButton});
}

} // namespace screens
