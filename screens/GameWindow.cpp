// The common frame of the game's windows.
#include "GameWindow.h"

#include "Controls.h"
#include "Windows.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

namespace screens {

GameWindow::GameWindow(Windows& windows, WindowId id, QSize clientSize, QPoint firstPlace,
                       FrameClose frameClose)
    : QWidget(nullptr), windows_(windows), id_(id), clientSize_(clientSize),
      firstPlace_(firstPlace), frameClose_(frameClose) {
    setObjectName(toQString(windowName(id)));
    setWindowTitle(QStringLiteral("Kurssiralli"));
    setWindowIcon(pictures::programIcon());
    // A fixed-size window has nothing to maximize: minimize and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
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

void GameWindow::setFocusOrder(std::vector<QWidget*> order) {
    focusOrder_ = std::move(order);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Closing from the frame runs no action of the game's own: the board,
    // the start screen and the outcome windows end the program as their
    // buttons do; the help window and the notice are only hidden.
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
    corner.setX(std::max(available.left(),
                         std::min(frame.left(), available.right() + 1 - frame.width())));
    corner.setY(std::max(available.top(),
                         std::min(frame.top(), available.bottom() + 1 - frame.height())));
    setGeometry(geometry().translated(corner - frame.topLeft()));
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
