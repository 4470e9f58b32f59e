// Kurssiralli: starts on the start screen.
#include "market/RandomSource.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"

#include <memory>

int main(int, char* argv[]) {
    // The game takes no command line: Qt sees only the program name.
    int qtArgc = 1;
    screens::GameApplication::choosePlatform();
    screens::GameApplication app(qtArgc, argv);
    // The game and its windows are gone before the run ends.
    const int status = [] {
        screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); },
                           [] { QCoreApplication::exit(0); });
        game.windows().show(screens::WindowId::Start);
        return QApplication::exec();
    }();
    return screens::GameApplication::end(status);
}
