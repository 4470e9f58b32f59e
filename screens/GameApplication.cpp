// Sets up the application before the first window.
#include "GameApplication.h"

#include "Announcer.h"
#include "FieldLabel.h"
#include "FontStandIns.h"
#include "GameWindow.h"

#include <QAccessible>

namespace screens {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Desktops match the windows to the installed entry and icon by this id.
    setDesktopFileName(QStringLiteral(KURSSIRALLI_APP_ID));
    QAccessible::installFactory(&FieldLabel::readerInterface);
    QAccessible::installFactory(&GameWindow::readerInterface);
    QAccessible::installFactory(&Announcer::readerInterface);
    setQuitOnLastWindowClosed(false);
    installFontStandIns();
}

} // namespace screens
