// Sets up the application before the first window.
#include "GameApplication.h"

#include "screens/platform/Platform.h"
#include "screens/platform/PlatformChoice.h"
#include "screens/platform/RunEnd.h"
#include "screens/platform/TextSize.h"
#include "screens/reader/ScreenReader.h"
#include "screens/widgets/GameFonts.h"

namespace screens {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Desktops match the windows to the installed entry and icon by this id.
    setDesktopFileName(QStringLiteral(KURSSIRALLI_APP_ID));
    reader::install();
    platform::install();
    setQuitOnLastWindowClosed(false);
    installFontStandIns();
}

void GameApplication::choosePlatform() {
    platform::choosePlatform();
    platform::scaleByTextSize();
}

int GameApplication::end(int status) {
    return platform::endRun(status);
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    return BehindWindowFilter::deliverUnannounced(receiver, event) ||
           QApplication::notify(receiver, event);
}

} // namespace screens
