// Runs the game through XWayland on GNOME's Wayland.
#include "PlatformChoice.h"

#include <QByteArrayList>
#include <QtGlobal>

namespace screens::platform {

namespace {

bool onGnomeWayland() {
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return false;
    // A colon-separated list, such as "ubuntu:GNOME".
    const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains("gnome");
}

} // namespace

void choosePlatform() {
    // Without an X display there is no XWayland to run through.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        onGnomeWayland())
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace screens::platform
