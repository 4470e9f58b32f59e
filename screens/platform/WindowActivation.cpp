// Activation on X11, and on Wayland with and without the activation protocol.
#include "WindowActivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace screens::platform {

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// How long a compositor that offers activation may take to give it.
constexpr int ActivationWaitMs = 300;

void mapAnew(QWidget& window) {
    window.hide();
    window.show();
}

} // namespace

void prepareToShow(QWidget& window) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, QGuiApplication::platformName() == "xcb");
}

void activate(QWidget& window, std::function<bool()> stillWanted) {
    window.activateWindow();
    if (window.isActiveWindow() || !onWayland())
        return;
    // Qt asks the compositor for activation through its activation protocol,
    // where one is offered, and the answer comes later: only a window that is
    // still the one to be active, and did not become so, is mapped anew.
    QTimer::singleShot(ActivationWaitMs, &window, [&window, stillWanted = std::move(stillWanted)] {
        if (!window.isActiveWindow() && stillWanted())
            mapAnew(window);
    });
}

} // namespace screens::platform
