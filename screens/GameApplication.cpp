// Sets up the application before the first window.
#include "GameApplication.h"

#include "screens/kit/FieldLabel.h"
#include "screens/kit/GameFonts.h"
#include "screens/kit/GameWindow.h"
#include "screens/speech/ReaderVoice.h"

#include <QAccessible>

namespace screens {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Desktops match the windows to the installed entry and icon by this id.
    setDesktopFileName(QStringLiteral(KURSSIRALLI_APP_ID));
    QAccessible::installFactory(&FieldLabel::readerInterface);
    QAccessible::installFactory(&GameWindow::readerInterface);
    QAccessible::installFactory(&ReaderVoice::readerInterface);
    setQuitOnLastWindowClosed(false);
    installFontStandIns();
}

} // namespace screens
