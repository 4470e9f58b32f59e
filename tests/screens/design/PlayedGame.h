// A game played by clicks from its start to any of its windows, as a player gets there.
#pragma once

#include "GameDesign.h"
#include "GameFixture.h"
#include "market/CompanyTable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace design {

class PlayedGame : public testing_support::GameFixture {
protected:
    static inline const std::vector<bool> AllRise = std::vector<bool>(market::CompanyCount, true);
    static inline const std::vector<int> NoSteps = std::vector<int>(market::CompanyCount, 0);

    // Clicks the window's button of this name, times over.
    void press(WindowId id, std::string_view button, int times = 1) {
        for (int i = 0; i < times; ++i)
            click(control(id, button));
    }

    // Clicks "Seuraava kuukausi" for a month with these steps and directions.
    void month(const std::vector<int>& steps, const std::vector<bool>& rises) {
        random.addMonth(steps, rises);
        press(WindowId::Board, "Kuukausi");
    }

    // Starts the game and clicks on to the window, as a player first gets
    // there; returns it once it is the active window. The notice comes by
    // Karkki King Oy's bankruptcy, the loss by debt, the win by Gigasofta
    // Oy's rise.
    QWidget* playTo(WindowId id) {
        showActive(WindowId::Start);
        switch (id) {
        case WindowId::Start:
            break;
        case WindowId::Help:
            press(WindowId::Start, "Command3");
            break;
        case WindowId::Board:
        case WindowId::Bankruptcy:
        case WindowId::Loss:
        case WindowId::Win:
            press(WindowId::Start, "Command1");
            playOnTo(id);
            break;
        }
        QWidget* window = windows.find(id);
        if (window == nullptr)
            throw std::runtime_error("the way there did not show the window " +
                                     std::string(screens::windowName(id)));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

private:
    // From the board's first show to the window.
    void playOnTo(WindowId id) {
        const std::vector<bool> firstFalls{false, true, true, true, true, true};
        switch (id) {
        case WindowId::Bankruptcy:
            // 3,35 to 1,36 to 0,37: below the floor of 1 as the third month starts.
            month({199, 0, 0, 0, 0, 0}, firstFalls);
            month({99, 0, 0, 0, 0, 0}, firstFalls);
            month(NoSteps, AllRise);
            break;
        case WindowId::Loss:
            // 17 shares at 61,35 leave -42,95.
            press(WindowId::Board, "Osta5", 17);
            month(NoSteps, AllRise);
            break;
        case WindowId::Win:
            // 19 shares bought at 52,40 and sold at 532,16 leave 10115,44.
            press(WindowId::Board, "Osta4", 19);
            for (int m = 0; m < 24; ++m)
                month({0, 0, 0, 1999, 0, 0}, AllRise);
            press(WindowId::Board, "myy4", 19);
            month(NoSteps, AllRise);
            break;
        default:
            break;
        }
    }
};

} // namespace design
