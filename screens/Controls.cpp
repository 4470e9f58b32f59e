// Builds the game's labels, fields, pictures and lines.
#include "Controls.h"

#include "Twips.h"
#include "WrapButton.h"

namespace screens {

// Makes the plain widgets that the windows are composed of, each as a child of the given parent,
// which then owns it. Every maker sets the object name, by which a window can look the control up
// later. Labels, pictures and lines get their geometry here, while a button is left for its caller
// to place. Fonts come from one mapping of faces, so a label and a button of the same face match.
QString toQString(std::string_view utf8) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QFont faceFont(Face face) {
    switch (face) {
    case Face::Comic12:
        return gameFont(ComicSans, 12);
    case Face::Comic1425:
        return gameFont(ComicSans, 14.25);
    case Face::Comic1575:
        return gameFont(ComicSans, 15.75);
    case Face::Sans135:
        return gameFont(MsSansSerif, 13.5);
    }
    // Reached only by a value outside the four enumerators; the switch has no default, so a
    // compiler can warn when a new face lacks its case.
    return gameFont(ComicSans, 12);
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text, Face face,
                  LabelLook look) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(faceFont(face));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    // Without a fill of its own the label lets the picture beneath it show through.
    label->setAutoFillBackground(look != LabelLook::OnPicture);
    if (look != LabelLook::Plain) {
        // Where the game fixes a label's ground, it fixes the text colour with
        // it, so that the text stays readable on a dark desktop palette too.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        if (look == LabelLook::Field)
            palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    if (look == LabelLook::Field) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setGeometry(rect);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Face face) {
    auto* button = new WrapButton(caption, parent);
    button->setObjectName(name);
    button->setFont(faceFont(face));
    return button;
}

QLabel* makePicture(QWidget* parent, const QString& name, QPoint place, pictures::Picture picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pictures::pixmap(picture, parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRect(place, pictures::size(picture)));
    return label;
}

QWidget* makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    QPalette palette = line->palette();
    // The line is a filled widget, not a drawing: its background takes the text colour as it is at
    // creation.
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    // From (0, 32) to (544, 32) this gives 544 by 1 pixels: the zero difference in height is
    // raised to one, or the line would vanish.
    const int width = std::max(1, to.x() - from.x());
    const int height = std::max(1, to.y() - from.y());
    line->setGeometry(from.x(), from.y(), width, height);
    return line;
}

} // namespace screens
