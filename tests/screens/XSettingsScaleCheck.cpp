// The windows on a real X server under a window manager (openbox) while the
// desktop's settings manager changes the fonts' resolution, Xft/DPI, as
// GNOME does for a new display scale or for Large Text, or the window
// scaling, as Xfce and MATE do: each window, open through the change, is
// held against the same window shown anew after it.
//
//   xsettings_scale_check FOLDER   (in an X server of its own, with openbox
//                                   installed); saves each picture in FOLDER
//
// This program is the X server's settings manager itself and starts openbox,
// both before the game's application starts (Qt reads the settings at start
// and then follows their changes). Fails unless, after every change and back, each
// window stands on the screen at its own size in the new pixels, its picture
// there alike that of the window shown anew.
#include "PictureLikeness.h"
#include "XSettingsManager.h"
#include "market/RandomSource.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"
#include "screens/widgets/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using screens::WindowId;
using testing_support::differingShare;
using testing_support::MostDifferingShare;

// The fonts' resolution as the settings manager holds it: dots per inch times 1024.
testing_support::XSettingsManager::Value xftDpi(int dpi) {
    return std::int32_t(dpi * 1024);
}

// A property of a window as the server holds it; empty where it has none.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, const char* name,
                    xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, testing_support::internAtom(connection, name), type,
                         0, 256),
        nullptr);
    QByteArray value;
    if (reply != nullptr)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// Whether a window manager manages the screen: it names itself on the window
// it gives on the root, the last step of openbox's start.
bool windowManagerRuns(xcb_connection_t* connection) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QByteArray check =
        property(connection, screen->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.size() != 4)
        return false;
    xcb_window_t window = 0;
    std::memcpy(&window, check.data(), 4);
    return !property(connection, window, "_NET_WM_NAME",
                     testing_support::internAtom(connection, "UTF8_STRING"))
                .isEmpty();
}

// The window as the X server holds it on the screen.
QImage onScreen(QWidget* window) {
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window's size in the screen's pixels at its scale.
QSize inPixels(QWidget* window) {
    return (QSizeF(window->size()) * window->devicePixelRatioF()).toSize();
}

// The window once the X server holds it at its size in the screen's pixels,
// drawn, and unchanged for a quarter of a second; after ten seconds, as it
// stands then.
QImage settled(QWidget* window) {
    const QSize wanted = inPixels(window);
    QImage last;
    int sameTimes = 0;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            if (!window->windowHandle()->isExposed())
                return false;
            QImage now = onScreen(window);
            sameTimes = now.size() == wanted && now == last ? sameTimes + 1 : 0;
            last = std::move(now);
            QTest::qWait(50);
            return sameTimes >= 5;
        },
        10000));
    return last;
}

using Settings = std::map<std::string, testing_support::XSettingsManager::Value>;

struct Change {
    Settings settings;
    Settings back;
    qreal scale;
    const char* name;
};

// 150 % (a new display scale, or a move to a monitor at that scale) and
// Large Text at 125 %, which GNOME gives X11 programs alike, by Xft/DPI;
// Xfce's window scaling 2, which leaves Xft/DPI as it is; MATE's, which gives
// Xft/DPI scaled beside the unscaled resolution: both draw GTK programs at 2.
const Change Changes[] = {
    {{{"Xft/DPI", xftDpi(144)}}, {{"Xft/DPI", xftDpi(96)}}, 1.5, "scale-150"},
    {{{"Xft/DPI", xftDpi(120)}}, {{"Xft/DPI", xftDpi(96)}}, 1.25, "large-text-125"},
    {{{"Gdk/WindowScalingFactor", 2}}, {{"Gdk/WindowScalingFactor", 1}}, 2, "xfce-scaling-2"},
    {{{"Gdk/WindowScalingFactor", 2}, {"Gdk/UnscaledDPI", xftDpi(96)}, {"Xft/DPI", xftDpi(192)}},
     {{"Gdk/WindowScalingFactor", 1}, {"Xft/DPI", xftDpi(96)}},
     2,
     "mate-scaling-2"},
};
constexpr WindowId Windows[] = {WindowId::Start, WindowId::Board, WindowId::Help};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    auto settings =
        std::make_unique<testing_support::XSettingsManager>(Settings{{"Xft/DPI", xftDpi(96)}});
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    // The window manager manages the screen before the first window comes:
    // one mapped while openbox starts may never be shown to Qt as exposed.
    std::vector<char*> openbox{const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"),
                               const_cast<char*>("--config-file"),
                               const_cast<char*>("/etc/xdg/openbox/rc.xml"), nullptr};
    pid_t windowManager = 0;
    if (posix_spawnp(&windowManager, "openbox", nullptr, nullptr, openbox.data(), environ) != 0) {
        std::printf("openbox did not start\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!windowManagerRuns(server)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::printf("openbox did not manage the screen\n");
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    xcb_disconnect(server);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int qtArgc = 1;
    screens::GameApplication app(qtArgc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    int faults = 0;
    auto check = [&](bool ok, const QString& what) {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
        faults += ok ? 0 : 1;
    };
    auto madeAnew = [](WindowId id) {
        screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); }, [] {});
        return settled(game.windows().show(id));
    };
    for (const Change& change : Changes) {
        for (WindowId id : Windows) {
            const QString name = screens::toQString(screens::windowName(id));
            screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); }, [] {});
            QWidget* window = game.windows().show(id);
            const QSize size = window->size();
            const QSize first = settled(window).size();
            check(first == size, QStringLiteral("%1 shown at 96 dpi: %2 x %3 pixels")
                                     .arg(name)
                                     .arg(first.width())
                                     .arg(first.height()));

            settings->set(change.settings);
            const qreal scale = change.scale;
            check(QTest::qWaitFor([&] { return window->devicePixelRatioF() == scale; }, 5000),
                  QStringLiteral("%1 at %2: Qt takes the scale %3 (it has %4)")
                      .arg(name, change.name)
                      .arg(scale)
                      .arg(window->devicePixelRatioF()));
            const QImage changed = settled(window);
            check(window->size() == size && changed.size() == inPixels(window),
                  QStringLiteral("%1 at %2: stands at %3 x %4 pixels, for %5 x %6")
                      .arg(name, change.name)
                      .arg(changed.width())
                      .arg(changed.height())
                      .arg(inPixels(window).width())
                      .arg(inPixels(window).height()));
            const QImage fresh = madeAnew(id);
            changed.save(folder.filePath(QStringLiteral("%1-%2-live.png").arg(change.name, name)));
            fresh.save(folder.filePath(QStringLiteral("%1-%2-new.png").arg(change.name, name)));
            const double share = differingShare(changed, fresh);
            check(share <= MostDifferingShare,
                  QStringLiteral("%1 at %2: %3 % of its pixels differ from one shown anew")
                      .arg(name, change.name)
                      .arg(share * 100, 0, 'f', 2));

            settings->set(change.back);
            check(QTest::qWaitFor([&] { return window->devicePixelRatioF() == 1.0; }, 5000),
                  QStringLiteral("%1 back from %2: Qt takes the scale 1").arg(name, change.name));
            const QImage back = settled(window);
            const double backShare = differingShare(back, madeAnew(id));
            check(backShare <= MostDifferingShare,
                  QStringLiteral("%1 back from %2: %3 % of its pixels differ from one shown anew")
                      .arg(name, change.name)
                      .arg(backShare * 100, 0, 'f', 2));
        }
    }
    // Xfce's settings daemon ended and started anew, as its session does,
    // with the window scaling 2: the board takes it from the new one.
    {
        screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); }, [] {});
        QWidget* board = game.windows().show(WindowId::Board);
        settled(board);
        settings.reset();
        settings = std::make_unique<testing_support::XSettingsManager>(
            Settings{{"Xft/DPI", xftDpi(96)}, {"Gdk/WindowScalingFactor", 2}});
        check(QTest::qWaitFor([&] { return board->devicePixelRatioF() == 2.0; }, 10000),
              QStringLiteral("Form2 from a settings daemon started anew: Qt takes the scale 2 "
                             "(it has %1)")
                  .arg(board->devicePixelRatioF()));
        settings->set("Gdk/WindowScalingFactor", 1);
        check(QTest::qWaitFor([&] { return board->devicePixelRatioF() == 1.0; }, 5000),
              QStringLiteral("Form2 back from it: Qt takes the scale 1 (it has %1)")
                  .arg(board->devicePixelRatioF()));
    }
    kill(windowManager, SIGTERM);
    waitpid(windowManager, nullptr, 0);
    std::printf("%d faults\n", faults);
    return faults == 0 ? 0 : 1;
}
