// The board: money, six company rows, trading and the month step.
#pragma once

#include "GameRequests.h"
#include "GameWindow.h"
#include "market/BoardState.h"
#include "market/RandomSource.h"

#include <array>
#include <cstddef>
#include <memory>

class QLabel;
class QPushButton;

namespace screens {

class BoardWindow : public GameWindow {
    Q_OBJECT
public:
    // The board in its design state: the initial BoardState; its draws come
    // from a source of the registry's random source factory.
    explicit BoardWindow(WindowRegistry& windows);

    const market::BoardState& state() const { return state_; }

private:
    // The controls that show one company row's texts and flags.
    struct RowWidgets {
        QLabel* price = nullptr;
        QLabel* holding = nullptr;
        QPushButton* buy = nullptr;
        QPushButton* sell = nullptr;
        QLabel* fallArrow = nullptr;
        QLabel* riseArrow = nullptr;
    };

    void buy(std::size_t row);
    void sell(std::size_t row);
    void nextMonth();
    // Writes every text and flag of the state into its control.
    void showState();

    market::BoardState state_ = market::BoardState::initial();
    std::unique_ptr<market::RandomSource> random_;
    GameRequests requests_;
    QLabel* money_ = nullptr;
    std::array<RowWidgets, market::CompanyCount> rows_{};
};

} // namespace screens
