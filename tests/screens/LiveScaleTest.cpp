// Every window through a change of its screen's scale while it is open, held
// against the same window made at that scale: its size, its drawn pixels and
// its pictures; and back again.
#include "GameFixture.h"
#include "PictureLikeness.h"

#include <QBackingStore>
#include <QLabel>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>

// A size as a failure prints it (found by argument lookup, so beside QSize).
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace {

using screens::WindowId;
using testing_support::differingShare;
using testing_support::MostDifferingShare;

// Sets the primary screen's scale as a desktop does while the game runs: the
// platform tells Qt of a new resolution, and Qt takes the scale from it.
void setScale(qreal scale) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QHighDpiScaling::setScreenFactor(screen, scale);
    const qreal dpi = screen->logicalDotsPerInch();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The window as it stands drawn in the screen's pixels: the buffer that the
// offscreen platform shows, not a drawing made anew for the picture, as
// QWidget::grab would make.
QImage drawn(QWidget* window) {
    QBackingStore* store = window->backingStore();
    QPaintDevice* buffer = store != nullptr ? store->handle()->paintDevice() : nullptr;
    if (buffer == nullptr || buffer->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(buffer)->convertToFormat(QImage::Format_RGB32);
}

struct Shown {
    QSize size;       // in the window's own pixels
    QSize screenSize; // as the screen's pixels hold it
    QImage picture;   // as drawn on the screen
};

// The window once it stands drawn at its size in the screen's pixels, or
// after a second, however it stands then.
Shown look(QWidget* window) {
    const auto drawnWhole = [window] {
        return drawn(window).size() ==
               (QSizeF(window->size()) * window->devicePixelRatioF()).toSize();
    };
    static_cast<void>(QTest::qWaitFor(drawnWhole, 1000));
    QTest::qWait(50);
    return {window->size(), window->windowHandle()->size(), drawn(window)};
}

class LiveScaleTest : public testing::TestWithParam<qreal> {
protected:
    void TearDown() override { setScale(1.0); }
};

std::string windowLabel(WindowId id) {
    return std::string(screens::windowName(id));
}

// The same window of a game of its own, shown anew at the present scale.
Shown madeAnew(WindowId id) {
    testing_support::ScriptedRandom random;
    screens::Game game(testing_support::lend(random), [] {});
    QWidget* window = game.windows().show(id);
    return window != nullptr ? look(window) : Shown{};
}

// The window shown at scale 1 and then set to the new scale, against one
// shown anew at that scale; then set back to 1, against one shown anew there.
TEST_P(LiveScaleTest, EveryWindowTakesItsSizeAndIsDrawnWholeAtTheNewScaleAndBack) {
    const qreal scale = GetParam();
    for (WindowId id : screens::AllWindows) {
        SCOPED_TRACE(windowLabel(id));
        testing_support::ScriptedRandom random;
        screens::Game game(testing_support::lend(random), [] {});
        QWidget* window = game.windows().show(id);
        ASSERT_NE(window, nullptr);
        const QSize size = look(window).size;

        setScale(scale);
        ASSERT_EQ(window->devicePixelRatioF(), scale) << "the scale did not reach the window";
        const Shown changed = look(window);
        EXPECT_EQ(changed.size, size) << "the window's own size changed";
        EXPECT_EQ(changed.screenSize, size) << "the screen keeps the window's old size";
        EXPECT_EQ(changed.picture.size(), (QSizeF(size) * scale).toSize());
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                EXPECT_GE(label->pixmap().devicePixelRatio(), scale)
                    << qPrintable(label->objectName()) << " is drawn for another scale";
            }
        }
        EXPECT_LE(differingShare(changed.picture, madeAnew(id).picture), MostDifferingShare)
            << "drawn otherwise than a window made at the scale";

        setScale(1.0);
        const Shown back = look(window);
        EXPECT_EQ(back.screenSize, size);
        EXPECT_EQ(back.picture.size(), size);
        EXPECT_LE(differingShare(back.picture, madeAnew(id).picture), MostDifferingShare)
            << "drawn otherwise than a window made at scale 1";
    }
}

// A new display scale of 200 %, a move to a monitor at 150 %, and Large Text
// at 125 % on X11, where Qt takes the fonts' resolution for the scale.
INSTANTIATE_TEST_SUITE_P(Scales, LiveScaleTest, testing::Values(2.0, 1.5, 1.25),
                         [](const testing::TestParamInfo<qreal>& info) {
                             return "Percent" + std::to_string(int(info.param * 100));
                         });

} // namespace
