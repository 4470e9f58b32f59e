// A short game through the real board on the Wayland platform under a real
// compositor, the help window brought back to the front, active, from
// behind the board, a window that Qt's own frame asks to maximize, and
// every window zoomed by GNOME's text size. Run by under_weston.py, which
// starts the compositor (and, with --text-size, gives the text size).
#include "GameFixture.h"
#include "screens/widgets/GameWindow.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/HelpWindow.h"
#include "screens/windows/StartWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <string_view>
#include <vector>

namespace {

using screens::WindowId;

class WaylandGameTest : public testing_support::GameFixture {
protected:
    QString text(std::string_view name) { return control<QLabel>(WindowId::Board, name)->text(); }

    // Waits until the compositor has given the window the keyboard, which
    // makes it the active window. (Qt's own wait for that only waits for the
    // window to be drawn on Wayland.)
    static bool becomesActive(QWidget* window) {
        return window != nullptr &&
               QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
};

TEST_F(WaylandGameTest, ShortGameWithTheHelpWindowBroughtBackFromBehindTheBoard) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << qPrintable(QGuiApplication::platformName());
    random.addMonth({3, 3, 3, 3, 3, 3}, {true, true, true, true, true, true});

    ASSERT_TRUE(becomesActive(windows.show(WindowId::Start)));
    click(control(WindowId::Start, screens::StartWindow::HelpButton));
    QWidget* help = windows.find(WindowId::Help);
    ASSERT_TRUE(becomesActive(help)) << "a new help window opens active";
    auto* helpText = control<QPlainTextEdit>(WindowId::Help, screens::HelpWindow::RulesText);
    QTest::keyClick(helpText, Qt::Key_End, Qt::ControlModifier);
    const int scrolled = helpText->verticalScrollBar()->value();

    click(control(WindowId::Start, screens::StartWindow::PlayButton));
    QWidget* board = windows.find(WindowId::Board);
    ASSERT_TRUE(becomesActive(board)) << "the board opens active";
    EXPECT_TRUE(help->isVisible());

    const screens::CompanyControlNames& karkkiKing = screens::CompanyControls[0];
    click(control(WindowId::Board, karkkiKing.buy));
    EXPECT_EQ(text(screens::BoardWindow::MoneyField), "996,65");
    EXPECT_EQ(text(karkkiKing.holding), "1");
    click(control(WindowId::Board, screens::BoardWindow::MonthButton));
    EXPECT_NE(text(karkkiKing.price), "3,35");
    EXPECT_TRUE(control(WindowId::Board, karkkiKing.riseArrow)->isVisible());

    QTest::keyClick(board, Qt::Key_F1);
    EXPECT_TRUE(becomesActive(help)) << "F1 brings the help window back active";
    EXPECT_EQ(windows.find(WindowId::Help), help);
    EXPECT_EQ(helpText->verticalScrollBar()->value(), scrolled);

    click(control(WindowId::Help, screens::HelpWindow::CloseButton));
    ASSERT_TRUE(becomesActive(board)) << "the board is active again";
    QTest::keyClick(board, Qt::Key_F12);
    EXPECT_TRUE(ended);
}

// Weston frames no window, so Qt draws the frame: a double click on its
// title bar (and on Qt 6.4 its maximize box, shown whatever the window asks)
// asks Qt to maximize the window, as this test asks it, and the compositor
// maximizes even a fixed-size window. It comes back to its own size, and its
// frame with it, and stays so.
TEST_F(WaylandGameTest, QtsFrameCannotMaximizeAFixedSizeWindow) {
    QWidget* start = windows.show(WindowId::Start);
    ASSERT_TRUE(becomesActive(start));
    QWindow* window = start->windowHandle();
    const QSize size = start->size();
    const QRect frame = window->frameGeometry();
    std::vector<Qt::WindowStates> states;
    QObject::connect(window, &QWindow::windowStateChanged,
                     [&states](Qt::WindowState state) { states.emplace_back(state); });

    window->setWindowStates(Qt::WindowMaximized);
    const auto cameBack = [&] {
        return !states.empty() && states.back() == Qt::WindowNoState &&
               window->windowStates() == Qt::WindowNoState && start->size() == size &&
               window->frameGeometry().size() == frame.size();
    };
    EXPECT_TRUE(QTest::qWaitFor(cameBack, 3000))
        << "the window stands " << int(window->windowStates()) << " with its frame "
        << window->frameGeometry().width() << " x " << window->frameGeometry().height()
        << ", after " << states.size() << " changes of state";
    EXPECT_EQ(start->size(), size);
    EXPECT_FALSE(start->isMaximized());
}

// GNOME's Large Text, 150 %, as a player's desktop gives it: every window
// is zoomed whole by the text size, at its own size and layout in Qt's
// pixels. (Run by desktop_wayland_text_size, which gives the text size.)
TEST_F(WaylandGameTest, TheDesktopsTextSizeZoomsEveryWindow) {
    bool given = false;
    const double textSize = qEnvironmentVariable("KURSSIRALLI_TEXT_SIZE").toDouble(&given);
    ASSERT_TRUE(given) << "no text size given in KURSSIRALLI_TEXT_SIZE";
    for (WindowId id : {WindowId::Start, WindowId::Board, WindowId::Help}) {
        QWidget* window = windows.show(id);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QRect client = static_cast<screens::GameWindow*>(window)->firstClientArea();
        EXPECT_EQ(window->devicePixelRatioF(), textSize) << qPrintable(window->objectName());
        EXPECT_EQ(window->width(), client.width()) << qPrintable(window->objectName());
        EXPECT_EQ(window->grab().size(), (QSizeF(window->size()) * textSize).toSize())
            << qPrintable(window->objectName());
        windows.hide(id);
    }
}

} // namespace
