// Amounts exact to the cent on the board, played by real clicks where a double went wrong.
#include "GameFixture.h"

#include <QLabel>
#include <QPushButton>
#include <ostream>
#include <string>
#include <vector>

namespace {

using screens::WindowId;

// A button clicked so many times in a row.
struct Clicks {
    const char* button;
    int times;
};

// A stretch of play from the first show of the board. Every month falls,
// each row by its scripted hundredths; each click of "Kuukausi" plays the
// next month. The last click writes `field`, from `before` to `after`.
struct Play {
    const char* what;
    std::vector<std::vector<int>> months;
    std::vector<Clicks> clicks;
    const char* field;
    const char* before;
    const char* after;
};

void PrintTo(const Play& play, std::ostream* out) {
    *out << play.what;
}

class BoardAmounts : public testing_support::GameFixture, public testing::WithParamInterface<Play> {
protected:
    void SetUp() override { showActive(WindowId::Board); }

    std::string textOf(const char* name) {
        return control<QLabel>(WindowId::Board, name)->text().toStdString();
    }
    void press(const char* button) { click(control<QPushButton>(WindowId::Board, button)); }
};

TEST_P(BoardAmounts, LastClickWritesTheExactAmount) {
    const Play& play = GetParam();
    for (const std::vector<int>& falls : play.months)
        random.addMonth(falls, std::vector<bool>(falls.size(), false));
    std::vector<const char*> presses;
    for (const Clicks& clicks : play.clicks)
        presses.insert(presses.end(), static_cast<std::size_t>(clicks.times), clicks.button);
    ASSERT_FALSE(presses.empty());
    for (std::size_t i = 0; i + 1 < presses.size(); ++i)
        press(presses[i]);

    EXPECT_EQ(textOf(play.field), play.before);
    press(presses.back());
    EXPECT_EQ(textOf(play.field), play.after);
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardAmounts,
    testing::Values(Play{"money 25,65 less a price of 25,25",
                         {},
                         {{"Osta5", 11}, {"Osta4", 5}, {"osta6", 1}, {"osta3", 1}},
                         "Raha",
                         "25,65",
                         "0,4"},
                    Play{"money 3,36 less a price of 3,35",
                         {{0, 1, 0, 0, 0, 0}},
                         {{"Kuukausi", 1},
                          {"Osta2", 1},
                          {"osta3", 4},
                          {"Osta4", 14},
                          {"osta6", 4},
                          {"Osta1", 1}},
                         "Raha",
                         "3,36",
                         "0,01"},
                    Play{"a price of 20 falling by 19,99",
                         {{0, 0, 0, 1999, 0, 0}, {0, 0, 0, 1241, 0, 0}, {0, 0, 0, 1999, 0, 0}},
                         {{"Kuukausi", 3}},
                         "Gkurssi",
                         "20",
                         "0,01"},
                    Play{"money -20 and a sale at 19,01",
                         {{0, 0, 0, 1999, 0, 0}, {0, 0, 0, 1340, 0, 0}},
                         {{"Kuukausi", 2},
                          {"Osta1", 3},
                          {"osta3", 1},
                          {"Osta4", 5},
                          {"Osta5", 9},
                          {"osta6", 9},
                          {"myy4", 1}},
                         "Raha",
                         "-20",
                         "-0,99"}));

} // namespace
