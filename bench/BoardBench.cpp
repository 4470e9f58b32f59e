// Benchmarks of the board through real clicks on the offscreen platform: a
// month step and a trade, each with the refresh and repaint of every control.
#include "market/RandomSource.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using screens::WindowId;

// The game's windows with the board shown, as after "Pelaamaan".
class Board {
public:
    Board() : game_([] { return std::make_unique<market::ClockRandomSource>(); }, [] {}) {
        board_ = game_.windows().show(WindowId::Board);
        QCoreApplication::processEvents();
    }

    QPushButton* button(const char* name) const {
        return board_->findChild<QPushButton*>(QLatin1String(name));
    }

    // A click, then the event loop's turn that repaints what changed.
    static void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private:
    screens::Game game_;
    QWidget* board_ = nullptr;
};

void monthStepClick(benchmark::State& bench) {
    Board board;
    QPushButton* month = board.button("Kuukausi");
    for (auto _ : bench)
        Board::click(month);
}
BENCHMARK(monthStepClick);

// A buy and a sale of one share of Gigasofta: two clicks.
void buyAndSellClicks(benchmark::State& bench) {
    Board board;
    QPushButton* buy = board.button("Osta4");
    QPushButton* sell = board.button("myy4");
    for (auto _ : bench) {
        Board::click(buy);
        Board::click(sell);
    }
}
BENCHMARK(buyAndSellClicks);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    screens::GameApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
