// Chooses native Wayland or XWayland on GNOME's Wayland, by the Qt release.
#include "PlatformChoice.h"

#include "GnomeDesktop.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

namespace screens::platform {

namespace {

// The first Qt release whose own Wayland frame is right on GNOME.
const QVersionNumber AdwaitaFrame(6, 8);

bool waylandPlatformInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

} // namespace

void choosePlatform() {
    choosePlatform(QVersionNumber::fromString(QLatin1String(qVersion())),
                   waylandPlatformInstalled());
}

void choosePlatform(const QVersionNumber& qt, bool waylandInstalled) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qgetenv("XDG_SESSION_TYPE") != "wayland" || !onGnome())
        return;
    if (qt >= AdwaitaFrame) {
        // Named, so that what follows the platform before Qt starts (the text
        // size) knows it; X11 only where Wayland cannot be reached.
        if (waylandInstalled)
            qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

} // namespace screens::platform
