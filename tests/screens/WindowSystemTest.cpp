// What every window system gets from the windows: the frame's boxes, the keypad's
// Enter, and a money field drawn whole.
#include "GameFixture.h"
#include "screens/windows/BoardWindow.h"

#include <QImage>
#include <QLabel>
#include <QWindow>

namespace {

using screens::WindowId;

class WindowSystemTest : public testing_support::GameFixture {};

TEST_F(WindowSystemTest, EveryFrameOffersMinimizeAndCloseButNoMaximize) {
    for (WindowId id : screens::AllWindows) {
        QWidget* window = shown(id);
        // windowHandle() is null until the native window exists, so the flags below can be read
        // only after the window has been shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        SCOPED_TRACE(window->objectName().toStdString());
        // What the window system is asked for, not only what the widget holds.
        const Qt::WindowFlags flags = window->windowHandle()->flags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        windows.hide(id);
    }
}

TEST_F(WindowSystemTest, KeypadEnterPressesTheFocusedButtonAsReturnDoes) {
    random.addMonth({35, 0, 100, 1999, 1, 50}, {true, false, false, true, false, true});
    showActive(WindowId::Start);
    // The key goes to whatever holds the focus, so the test first makes sure that the start window
    // opens with it on "Pelaamaan".
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Command1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(windows.find(WindowId::Start), nullptr) << "Pelaamaan was not pressed";
    // focusWidget() belongs to the active window; without this wait the next key could find no
    // widget or the wrong one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Board)));

    auto* money = control<QLabel>(WindowId::Board, screens::BoardWindow::MoneyField);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Osta1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    // One share of the first company at 3,35 is bought from 1000, which leaves 996,65. A second
    // purchase at that price would show 993,30 below.
    EXPECT_EQ(money->text(), "996,65");
    // With a modifier of its own, Enter stays no button press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter,
                    Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(money->text(), "996,65");
}

TEST_F(WindowSystemTest, MoneyFieldIsDrawnWholeBesideTheEuroSign) {
    QWidget* board = showActive(WindowId::Board);
    auto* money = control<QLabel>(WindowId::Board, screens::BoardWindow::MoneyField);
    // RGB32 pixels read back with full alpha, as does rgb() of an opaque colour, so the two
    // compare directly.
    const QImage shot = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The field's place in the board's own coordinates, which match the picture's pixels at a
    // device pixel ratio of 1. By the design the field spans columns 432 to 496, and the euro
    // sign's box starts at 7440 / 15 = 496, on the field's right border.
    const QRect field(money->mapTo(board, QPoint(0, 0)), money->size());
    const QRgb border = money->palette().color(QPalette::WindowText).rgb();
    int gaps = 0;
    for (int x = field.left(); x <= field.right(); ++x)
        gaps += (shot.pixel(x, field.top()) != border) + (shot.pixel(x, field.bottom()) != border);
    // QRect's right() and bottom() are the last pixels inside, hence <=. Corners are looked at
    // twice, which does not matter as the count must be 0.
    for (int y = field.top(); y <= field.bottom(); ++y)
        gaps += (shot.pixel(field.left(), y) != border) + (shot.pixel(field.right(), y) != border);
    EXPECT_EQ(gaps, 0);
}

} // namespace
