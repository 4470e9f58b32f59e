// The game with scripted months instead of the clock, for the screen reader test: "lose" or "win".
#include "LentRandom.h"
#include "ScriptedRandom.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"

#include <cstring>
#include <vector>

namespace {

using testing_support::ScriptedRandom;

// Steps in hundredths for the six companies, in board order.
using Steps = std::vector<int>;
const std::vector<bool> AllRise(6, true);

// Karkki King falls to 1,36 and then to 0,37, below its floor: it goes
// bankrupt in the third month. Malio falls below its floor in the third month
// and goes bankrupt in the fourth, the month that the player, deep in debt,
// loses. The others rise a little each month.
void addLosingMonths(ScriptedRandom& random) {
    const std::vector<bool> twoFall{false, false, true, true, true, true};
    random.addMonth({199, 499, 10, 20, 30, 40}, twoFall);
    random.addMonth({99, 499, 10, 20, 30, 40}, twoFall);
    random.addMonth({0, 499, 10, 20, 30, 40}, twoFall);
    random.addMonth({0, 0, 10, 20, 30, 40}, AllRise);
}

// Gigasofta rises by 19,99 every month; the others by a little. Nineteen
// shares bought at 52,40 are worth over 10000 after 24 months.
void addWinningMonths(ScriptedRandom& random) {
    for (int month = 0; month < 26; ++month)
        random.addMonth({1, 2, 3, 1999, 4, 5}, AllRise);
}

} // namespace

int main(int argc, char* argv[]) {
    ScriptedRandom random;
    if (argc == 2 && std::strcmp(argv[1], "lose") == 0)
        addLosingMonths(random);
    else if (argc == 2 && std::strcmp(argv[1], "win") == 0)
        addWinningMonths(random);
    else
        return 2;

    int qtArgc = 1;
    screens::GameApplication app(qtArgc, argv);

    screens::Game game(testing_support::lend(random), [] { QCoreApplication::exit(0); });
    game.windows().show(screens::WindowId::Start);
    return QApplication::exec();
}
