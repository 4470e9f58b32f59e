// Runs the game through XWayland on GNOME's Wayland.
#include "PlatformChoice.h"

#include "GnomeDesktop.h"

#include <QtGlobal>

namespace screens::platform {

void choosePlatform() {
    // Without an X display there is no XWayland to run through.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        qgetenv("XDG_SESSION_TYPE") == "wayland" && onGnome())
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace screens::platform
