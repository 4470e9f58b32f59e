// Kurssiralli: starts on the start screen.
#include "market/RandomSource.h"
#include "screens/Accessibility.h"
#include "screens/FontStandIns.h"
#include "screens/WindowRegistry.h"

#include <QApplication>
#include <memory>

int main(int, char* argv[]) {
    // The game takes no command line: Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Desktops match the windows to the installed entry and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KURSSIRALLI_APP_ID));
    screens::Accessibility::install(app);
    // The game ends only where it says so, never because its last visible
    // window went away for a moment (as between start screen and board).
    QApplication::setQuitOnLastWindowClosed(false);
    screens::installFontStandIns();

    screens::WindowRegistry windows([] { return std::make_unique<market::ClockRandomSource>(); },
                                    [] { QCoreApplication::exit(0); });
    windows.show(screens::WindowId::Start);
    return QApplication::exec();
}
