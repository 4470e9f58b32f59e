// The board through real clicks: first show, buying, selling, the month step.
#include "GameFixture.h"
#include "StartPrices.h"
#include "market/CompanyTable.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"

#include <QLabel>
#include <QPushButton>
#include <set>
#include <string_view>

namespace {

using screens::WindowId;

// Plays on a freshly shown board and reads the results back from its labels, buttons and arrows.
// SetUp shows the board before each test, and the small helpers look controls up by object name,
// so a test can go through all the rows with the names from CompanyControls. Price moves come from
// months scripted on the fixture's random source, which must be added before the month button is
// clicked.
class BoardTest : public testing_support::GameFixture {
protected:
    void SetUp() override { showActive(WindowId::Board); }

    QString textOf(const char* name) { return control<QLabel>(WindowId::Board, name)->text(); }
    // The table's names are string views, so they are copied into a null-terminated string for the
    // lookup.
    QString textOf(std::string_view name) { return textOf(std::string(name).c_str()); }
    QPushButton* button(std::string_view name) {
        return control<QPushButton>(WindowId::Board, std::string(name).c_str());
    }
    QWidget* arrow(std::string_view name) {
        return control(WindowId::Board, std::string(name).c_str());
    }
};

TEST_F(BoardTest, FirstShowIsTheInitialState) {
    EXPECT_EQ(textOf("Raha"), "1000");
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const auto& names = screens::CompanyControls[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(textOf(names.price), testing_support::StartPrices[row]);
        EXPECT_EQ(textOf(names.holding), "0");
        EXPECT_TRUE(button(names.buy)->isEnabled());
        EXPECT_FALSE(button(names.sell)->isEnabled());
        EXPECT_FALSE(arrow(names.fallArrow)->isVisible());
        EXPECT_FALSE(arrow(names.riseArrow)->isVisible());
    }
    EXPECT_EQ(QApplication::focusWidget(), button("Osta1"));
}

TEST_F(BoardTest, BuyAndSellClicksTradeOneShareOfTheirRow) {
    click(button("Osta4"));
    click(button("Osta4"));
    // Two shares at 52,40 cost 104,80, and 1000 - 104,80 = 895,20.
    EXPECT_EQ(textOf("Raha"), "895,2");
    EXPECT_EQ(textOf("Goma"), "2");
    EXPECT_TRUE(button("myy4")->isEnabled());

    click(button("myy4"));
    click(button("myy4"));
    EXPECT_EQ(textOf("Raha"), "1000");
    EXPECT_EQ(textOf("Goma"), "0");
    EXPECT_FALSE(button("myy4")->isEnabled());
    // A disabled button ignores the click, so neither money nor holding may change.
    click(button("myy4"));
    EXPECT_EQ(textOf("Raha"), "1000");
}

TEST_F(BoardTest, MonthClickMovesEveryPriceAndShowsOneArrowPerRow) {
    // Moves are in hundredths, with true for a rise: the fourth row goes from 52,40 up by 19,99 to
    // 72,39, the third from 25,25 down by 1,00 to 24,25. The second row falls by 0, so its price
    // stays at 12,05 and it still shows the fall arrow.
    random.addMonth({35, 0, 100, 1999, 1, 50}, {true, false, false, true, false, true});
    click(button("Kuukausi"));

    EXPECT_EQ(random.reseeds(), 1u);
    const char* prices[] = {"3,7", "12,05", "24,25", "72,39", "61,34", "38"};
    const bool rises[] = {true, false, false, true, false, true};
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const auto& names = screens::CompanyControls[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(textOf(names.price), prices[row]);
        EXPECT_EQ(arrow(names.riseArrow)->isVisible(), rises[row]);
        EXPECT_EQ(arrow(names.fallArrow)->isVisible(), !rises[row]);
        // Both arrows of a row share one place, so showing the two together would draw one over
        // the other.
        EXPECT_EQ(arrow(names.riseArrow)->geometry(), arrow(names.fallArrow)->geometry());
    }
    EXPECT_EQ(textOf("Raha"), "1000");
}

TEST(CompanyControls, ControlNamesAreUnique) {
    std::set<std::string_view> names;
    for (const auto& c : screens::CompanyControls) {
        // insert reports false for a name already in the set. A repeated name would make a lookup
        // by object name ambiguous.
        for (auto name : {c.price, c.holding, c.buy, c.sell, c.fallArrow, c.riseArrow})
            EXPECT_TRUE(names.insert(name).second) << name;
    }
    // Six companies with six controls each.
    EXPECT_EQ(names.size(), 36u);
}

} // namespace
