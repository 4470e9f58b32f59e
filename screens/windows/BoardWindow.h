// The board: money, six company rows, trading and the month step.
#pragma once

#include "WindowRequests.h"
#include "market/BoardState.h"
#include "market/RandomSource.h"
#include "screens/widgets/GameWindow.h"

#include <array>
#include <cstddef>
#include <memory>

class QLabel;
class QPushButton;

namespace screens {

class FieldLabel;

class BoardWindow : public GameWindow {
    Q_OBJECT
public:
    // The board in its design state: the initial BoardState; its months draw from random.
    BoardWindow(WindowOperations& windows, std::unique_ptr<market::RandomSource> random);

    const market::BoardState& state() const { return state_; }

    // Object names of the controls outside the company rows, and of the menu.
    static constexpr std::string_view MoneyField = "Raha";
    static constexpr std::string_view MonthButton = "Kuukausi";
    static constexpr std::string_view QuitButton = "Command1";
    static constexpr std::string_view GameMenu = "mnuPeli";
    static constexpr std::string_view HelpItem = "mnuHelppi";
    static constexpr std::string_view QuitItem = "mnuLopetus";

private:
    // The controls that show one company's texts and flags.
    struct CompanyWidgets {
        FieldLabel* price = nullptr;
        QLabel* holding = nullptr;
        QPushButton* buy = nullptr;
        QPushButton* sell = nullptr;
        QLabel* fallArrow = nullptr;
        QLabel* riseArrow = nullptr;
    };

    void buy(std::size_t company);
    void sell(std::size_t company);
    void nextMonth();
    // Writes every text and flag of the state into its control.
    void showState();

    market::BoardState state_ = market::BoardState::initial();
    std::unique_ptr<market::RandomSource> random_;
    WindowRequests requests_;
    QLabel* money_ = nullptr;
    std::array<CompanyWidgets, market::CompanyCount> companies_{};
};

} // namespace screens
