// Sets up the application before the first window.
#include "GameApplication.h"

#include "screens/kit/FieldLabel.h"
#include "screens/kit/GameFonts.h"
#include "screens/kit/GameWindow.h"
#include "screens/kit/MenuItemAccessible.h"
#include "screens/kit/ReaderFront.h"
#include "screens/speech/ReaderVoice.h"

#include <QAccessible>
#include <QByteArrayList>

namespace {

bool onGnomeWayland() {
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return false;
    // A colon-separated list, such as "ubuntu:GNOME".
    const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains("gnome");
}

} // namespace

namespace screens {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Desktops match the windows to the installed entry and icon by this id.
    setDesktopFileName(QStringLiteral(KURSSIRALLI_APP_ID));
    QAccessible::installFactory(&FieldLabel::readerInterface);
    QAccessible::installFactory(&GameWindow::readerInterface);
    QAccessible::installFactory(&MenuItemAccessible::readerInterface);
    QAccessible::installFactory(&ReaderVoice::readerInterface);
    ReaderFront::install();
    setQuitOnLastWindowClosed(false);
    installFontStandIns();
}

void GameApplication::choosePlatform() {
    // Without an X display there is no XWayland to run through.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        onGnomeWayland())
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace screens
