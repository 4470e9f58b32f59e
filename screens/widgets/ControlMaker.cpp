// Builds one control from its row, in its kind's way.
#include "ControlMaker.h"

#include "FieldLabel.h"
#include "GameFonts.h"
#include "QtText.h"
#include "Twips.h"
#include "WrapButton.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

namespace screens {

namespace {

// makeControl picks a builder by the row's kind, and the builder creates the widget as a child of
// parent, which owns it, and fills in its content and look. makeControl then adds what the kinds
// share: object name, screen-reader texts and the geometry converted from twips. The text and
// picture builders read the row's variant with std::get, so a row whose content does not match its
// kind throws std::bad_variant_access.
QString textOf(const ControlRow& row) {
    return toQString(std::get<std::string_view>(row.content));
}

// Divides each number by 15 on its own: {120, 120, 3495, 495} becomes x 8, y 8, width 233, height
// 33.
QRect rectOf(const ControlRow& row) {
    return twipsRect(row.box.x, row.box.y, row.box.width, row.box.height);
}

// Paints a control's ground (its palette's background role) before the
// control paints itself, in place of Qt's own filling of it. Qt leaves the
// window's ground out beneath a control it fills itself, in whole pixels,
// while the control fills only the pixels its box covers: at a fractional
// scale (150 %, native Wayland) a pixel's line along its right and bottom
// edges was painted by neither, and showed through transparent, a seam.
// The window's ground is painted beneath this one.
class GroundPainter : public QObject {
public:
    explicit GroundPainter(QWidget* control) : QObject(control) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* control = static_cast<QWidget*>(watched);
            QPainter(control).fillRect(control->rect(),
                                       control->palette().brush(control->backgroundRole()));
        }
        return QObject::eventFilter(watched, event);
    }
};

constexpr const char* GroundPainterName = "groundPainter";

void paintGround(QWidget* control) {
    control->setAutoFillBackground(false);
    (new GroundPainter(control))->setObjectName(GroundPainterName);
}

QWidget* makeLabel(QWidget* parent, const ControlRow& row) {
    QLabel* label = row.look == Look::Field ? new FieldLabel(parent) : new QLabel(parent);
    label->setText(textOf(row));
    label->setTextFormat(Qt::PlainText);
    label->setFont(faceFont(row.face));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    if (row.look == Look::Plain || row.look == Look::Field)
        paintGround(label);
    if (row.look != Look::Plain) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        if (row.look == Look::Field)
            palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    if (row.look == Look::Field) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    if (row.look == Look::OnPictureCentred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QWidget* makeButton(QWidget* parent, const ControlRow& row) {
    auto* button = new WrapButton(textOf(row), parent);
    button->setFont(faceFont(row.face));
    return button;
}

QWidget* makePicture(QWidget* parent, const ControlRow& row) {
    auto* label = new QLabel(parent);
    // Drawn for the parent's scale at this moment; GameWindow::drawPicturesForScale swaps the
    // pixmap when the scale changes.
    label->setPixmap(
        pictures::pixmap(std::get<pictures::Picture>(row.content), parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* makeLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    line->setPalette(palette);
    paintGround(line);
    return line;
}

QWidget* makeTextBox(QWidget* parent, const ControlRow& row) {
    auto* textBox = new QPlainTextEdit(parent);
    textBox->setPlainText(textOf(row));
    textBox->setReadOnly(true);
    // Set after setReadOnly, which changes the interaction flags itself.
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox->setTabChangesFocus(true);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox->setWordWrapMode(QTextOption::WordWrap);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setFont(faceFont(row.face));
    return textBox;
}

// A line's box runs from its start to its end point; the line is at least a
// pixel thick.
QRect lineRect(const ControlRow& row) {
    // Both ends are converted before subtracting. {0, 1200, 7680, 0} runs from (0, 80) to (512,
    // 80), giving width 512 and a height raised from 0 to 1.
    const QPoint from = twipsPoint(row.box.x, row.box.y);
    const QPoint to = twipsPoint(row.box.x + row.box.width, row.box.y + row.box.height);
    return QRect(from.x(), from.y(), std::max(1, to.x() - from.x()),
                 std::max(1, to.y() - from.y()));
}

} // namespace

// The row's focus place is not used here; GameWindow::addControls builds the focus chain from it.
QWidget* makeControl(QWidget* parent, const ControlRow& row) {
    QWidget* control = nullptr;
    switch (row.kind) {
    case Kind::Label:
        control = makeLabel(parent, row);
        break;
    case Kind::Button:
        control = makeButton(parent, row);
        break;
    case Kind::Picture:
        control = makePicture(parent, row);
        break;
    case Kind::Line:
        control = makeLine(parent);
        break;
    case Kind::TextBox:
        control = makeTextBox(parent, row);
        break;
    }
    control->setObjectName(toQString(row.name));
    if (!row.reader.name.empty())
        control->setAccessibleName(toQString(row.reader.name));
    if (!row.reader.description.empty())
        control->setAccessibleDescription(toQString(row.reader.description));
    // rectOf would give a line an empty rectangle, since its width or height is 0.
    control->setGeometry(row.kind == Kind::Line ? lineRect(row) : rectOf(row));
    return control;
}

bool paintsItsGround(const QWidget& control) {
    return control.findChild<QObject*>(GroundPainterName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace screens
