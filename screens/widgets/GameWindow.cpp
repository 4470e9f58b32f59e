// The common frame of the game's windows and the builder of their controls.
#include "GameWindow.h"

#include "ControlMaker.h"
#include "QtText.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

namespace screens {

GameWindow::GameWindow(WindowOperations& windows, WindowId id, QSize clientSize, QPoint firstPlace,
                       FrameClose frameClose)
    : QWidget(nullptr), windows_(windows), id_(id), clientSize_(clientSize),
      firstPlace_(firstPlace), frameClose_(frameClose) {
    // Every window has a fixed size: its frame offers minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(toQString(windowName(id)));
    setWindowTitle(QStringLiteral("Kurssiralli"));
    // Read aloud, every caption would be the same; the reader says which window it is.
    setAccessibleName(QStringLiteral("Kurssiralli, ") + toQString(windowNames(id).spoken));
    setWindowIcon(pictures::programIcon());
    setGeometry(QRect(firstPlace, clientSize));
    setFixedSize(clientSize);
}

QWidget* GameWindow::attachMenuBar(QMenuBar* menuBar) {
    const int barHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, clientSize_.width(), barHeight);
    auto* client = new QWidget(this);
    client->setGeometry(QRect(QPoint(0, barHeight), clientSize_));
    const QSize windowSize(clientSize_.width(), clientSize_.height() + barHeight);
    setGeometry(QRect(firstPlace_ - QPoint(0, barHeight), windowSize));
    setFixedSize(windowSize);
    return client;
}

void GameWindow::setBackground(pictures::Picture picture) {
    background_ = picture;
    update();
}

void GameWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!background_)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures::pixmap(*background_, devicePixelRatioF()));
}

void GameWindow::addControls(QWidget* parent, std::span<const ControlRow> rows) {
    clientArea_ = parent;
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlRow& row : rows) {
        QWidget* control = makeControl(parent, row);
        if (row.kind == Kind::Picture)
            pictureControls_.push_back(
                {qobject_cast<QLabel*>(control), std::get<pictures::Picture>(row.content)});
        if (row.kind == Kind::Line)
            lines_.push_back(control);
        if (row.focus > 0)
            focusable.emplace_back(row.focus, control);
    }
    std::sort(focusable.begin(), focusable.end());
    for (const auto& [place, control] : focusable)
        focusOrder_.push_back(control);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

QWidget* GameWindow::namedControl(std::string_view name) const {
    return findChild<QWidget*>(toQString(name));
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // A close from the frame never runs a button's click: it ends the program
    // for the board, the start screen and the outcome windows, as their own
    // "Lopetus" and "OK" buttons do, and only hides the help window and the notice.
    event->ignore();
    if (frameClose_ == FrameClose::EndProgram)
        windows_.end();
    else
        windows_.hide(id_);
}

void GameWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = geometry();
    if (const QWindow* window = windowHandle())
        frame = frame.marginsAdded(window->frameMargins());
    if (available.contains(frame))
        return;
    QPoint corner = frame.topLeft();
    corner.setX(
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    corner.setY(
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    setGeometry(geometry().translated(corner - frame.topLeft()));
}

void GameWindow::drawPicturesForScale() {
    const qreal scale = devicePixelRatioF();
    for (const PictureControl& control : pictureControls_)
        control.label->setPixmap(pictures::pixmap(control.picture, scale));
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        drawPicturesForScale();
    if (event->type() == QEvent::PaletteChange) {
        // A line's ground is the text colour, which it took when it was
        // made, in every state of the window alike.
        const QColor ink = palette().color(QPalette::Active, QPalette::WindowText);
        for (QWidget* line : lines_) {
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, ink);
            line->setPalette(palette);
        }
    }
    return QWidget::event(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    // A window manager frames the window before it first comes on the
    // screen; the first place was chosen without knowing the frame.
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        keepOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        keepOnScreen();
        windowHandle()->installEventFilter(this);
    }
    for (QWidget* widget : focusOrder_) {
        if (widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace screens
