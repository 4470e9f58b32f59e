// What a screen reader is told as the game goes on: trades, months, notices and outcomes.
#include "GameFixture.h"
#include "market/CompanyTable.h"
#include "screens/Announcer.h"
#include "screens/BoardWindow.h"
#include "screens/CompanyControlNames.h"
#include "screens/StartWindow.h"
#include "screens/WindowId.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

using screens::CompanyControls;
using screens::WindowId;

// Company rows on the board, top to bottom.
enum Row { KarkkiKing, Malio, Somero, Gigasofta, Rambonia, McBurger };

// Every sentence the windows have said, with the window that said it.
QStringList spoken;
QList<const QWidget*> speakers;

void hear(const QWidget& window, const QString& text) {
    spoken << text;
    speakers << &window;
}

// What a screen reader finds of the window's last sentence. On a Qt with
// announcement events the event carries it; on an older Qt a notification
// label, of no size, holds it and shows while no other does.
QString notificationShown(const QWidget& window) {
    QString shown;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(child);
        if (reader && reader->role() == QAccessible::Notification && child->isVisible()) {
            EXPECT_TRUE(shown.isEmpty()) << "two notifications show at once";
            EXPECT_TRUE(child->size().isEmpty()) << "a notification takes room on the screen";
            shown = reader->text(QAccessible::Name);
        }
    }
#else
    shown = spoken.value(speakers.lastIndexOf(&window));
#endif
    return shown;
}

class Spoken : public testing_support::GameFixture {
protected:
    void SetUp() override {
        spoken.clear();
        speakers.clear();
        screens::Announcer::setTestEar(&hear);
        showActive(WindowId::Start);
        click(control<QPushButton>(WindowId::Start, screens::StartWindow::PlayButton));
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Board)));
        // The board speaks as it opens, once its focus is in place.
        ASSERT_TRUE(QTest::qWaitFor([] { return !spoken.isEmpty(); }));
        opening = spoken;
        openingSpeakers = speakers;
        spoken.clear();
        speakers.clear();
    }

    QStringList opening;
    QList<const QWidget*> openingSpeakers;

    void TearDown() override { screens::Announcer::setTestEar(nullptr); }

    void clickBoard(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i)
            click(control<QPushButton>(WindowId::Board, name));
    }

    // Clicks the month button for a month with these steps and directions,
    // and returns what it announced: exactly one announcement.
    QString month(const std::vector<int>& steps, const std::vector<bool>& rises) {
        random.addMonth(steps, rises);
        spoken.clear();
        speakers.clear();
        clickBoard(screens::BoardWindow::MonthButton);
        EXPECT_TRUE(QTest::qWaitFor([] { return !spoken.isEmpty(); }));
        QTest::qWait(50);
        EXPECT_EQ(spoken.size(), 1) << spoken.join(u'\n').toStdString();
        if (speakers.isEmpty())
            return QString();
        EXPECT_EQ(notificationShown(*speakers.last()), spoken.last());
        return spoken.last();
    }
};

const std::vector<bool> AllRise(market::CompanyCount, true);
const std::vector<int> NoSteps(market::CompanyCount, 0);

TEST_F(Spoken, EveryTradeSaysTheCompanyTheMoneyAndTheHolding) {
    struct Case {
        std::string_view button;
        int times;
        QString last;
    };
    const std::vector<Case> cases{
        {CompanyControls[KarkkiKing].buy, 1,
         "Ostit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {CompanyControls[KarkkiKing].buy, 1,
         "Ostit Karkki King Oy:n osakkeen. Rahaa 993,3 euroa. Omistat 2."},
        {CompanyControls[KarkkiKing].sell, 1,
         "Myit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {CompanyControls[Rambonia].buy, 16,
         "Ostit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
        {CompanyControls[Rambonia].buy, 1,
         "Ostit Rambonia Oy:n osakkeen. Rahaa -46,3 euroa. Rahat ovat alle nollan. Omistat 17."},
        {CompanyControls[Rambonia].sell, 1,
         "Myit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
    };
    for (const Case& c : cases) {
        spoken.clear();
        speakers.clear();
        clickBoard(c.button, c.times);
        ASSERT_EQ(spoken.size(), c.times) << c.button.data();
        EXPECT_EQ(spoken.last(), c.last);
        EXPECT_EQ(notificationShown(*windows.find(WindowId::Board)), c.last);
    }
}

TEST_F(Spoken, AMonthSaysEveryPriceWithItsDirectionAndTheMoney) {
    EXPECT_EQ(month({10, 5, 0, 100, 1, 2}, {true, false, true, false, true, false}),
              "Uusi kuukausi. Karkki King Oy 3,45, nousi. Malio Oy 12, laski. Somero Oy 25,25, "
              "nousi. Gigasofta Oy 51,4, laski. Rambonia Oy 61,36, nousi. Mc Burger Oy 37,48, "
              "laski. Rahaa 1000 euroa.");
}

TEST_F(Spoken, TwoBankruptciesAndTheLossOfOneMonthAreAllSaidInOrder) {
    // Karkki King (to 0,07) and Malio (to -2,92) fall below their floor of 1
    // in the third month and go bankrupt in the fourth, when the player, in
    // debt, loses.
    const std::vector<bool> twoFall{false, false, true, true, true, true};
    month({199, 499, 0, 0, 0, 0}, twoFall);
    month({30, 499, 0, 0, 0, 0}, twoFall);
    month({99, 499, 0, 0, 0, 0}, twoFall);
    clickBoard(CompanyControls[Gigasofta].buy, 20);
    const QString said = month(NoSteps, AllRise);
    EXPECT_EQ(speakers.value(0), windows.find(WindowId::Loss));
    EXPECT_TRUE(said.startsWith("Uusi kuukausi. Karkki King Oy 3,1, nousi. Malio Oy 10, nousi."))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(
        "Rahaa -48 euroa. Rahat ovat alle nollan. "
        "Karkki King Oy on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet. "
        "Malio Oy on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet. "
        "Voi voi, kävi niin että rahasi pääsivät loppumaan."))
        << said.toStdString();
}

TEST_F(Spoken, TheWinningMonthSaysTheWinText) {
    clickBoard(CompanyControls[Gigasofta].buy, 19);
    for (int m = 0; m < 24; ++m)
        month({0, 0, 0, 1999, 0, 0}, AllRise);
    clickBoard(CompanyControls[Gigasofta].sell, 19);
    const QString said = month(NoSteps, AllRise);
    EXPECT_TRUE(said.contains("Gigasofta Oy 532,16, nousi."));
    EXPECT_TRUE(said.contains("Rahaa 10115,44 euroa. Onneksi olkoon pääsit pelin läpi!!! Lumiokka "
                              "software kiittää sinua pelaamisesta!"))
        << said.toStdString();
    EXPECT_EQ(speakers.value(0), windows.find(WindowId::Win));
}

TEST_F(Spoken, TheBoardSaysTheMoneyAndEveryPriceAndHoldingAsItOpens) {
    EXPECT_EQ(opening.join(u'|'),
              "Rahaa 1000 euroa. Karkki King Oy 3,35, omistat 0. Malio Oy 12,05, omistat 0. "
              "Somero Oy 25,25, omistat 0. Gigasofta Oy 52,40, omistat 0. Rambonia Oy 61,35, "
              "omistat 0. Mc Burger Oy 37,50, omistat 0.");
    EXPECT_EQ(openingSpeakers.value(0), windows.find(WindowId::Board));
}

TEST_F(Spoken, ABankruptcyAloneIsSaidByTheNoticeWithTheMonth) {
    month({199, 0, 0, 0, 0, 0}, {false, true, true, true, true, true});
    month({99, 0, 0, 0, 0, 0}, {false, true, true, true, true, true});
    const QString said = month(NoSteps, AllRise);
    EXPECT_EQ(speakers.value(0), windows.find(WindowId::Bankruptcy));
    EXPECT_TRUE(said.endsWith("Rahaa 1000 euroa. Karkki King Oy on väliaikaisesti konkurssissa. "
                              "Menetit kaikki yhtiön osakkeet."))
        << said.toStdString();
}

// Every window tells the reader which it is while its caption stays the
// game's name; the notice and the outcome windows are read whole as dialogs.
TEST_F(Spoken, EveryWindowSaysWhichItIs) {
    struct Case {
        WindowId id;
        QString name;
        QAccessible::Role role;
    };
    const std::vector<Case> cases{
        {WindowId::Start, "Kurssiralli, aloitus", QAccessible::Client},
        {WindowId::Board, "Kurssiralli, pelilauta", QAccessible::Client},
        {WindowId::Help, "Kurssiralli, peliohje", QAccessible::Client},
        {WindowId::Bankruptcy, "Kurssiralli, konkurssi-ilmoitus", QAccessible::Dialog},
        {WindowId::Loss, "Kurssiralli, häviö", QAccessible::Dialog},
        {WindowId::Win, "Kurssiralli, voitto", QAccessible::Dialog},
    };
    for (const Case& c : cases) {
        QWidget* window = windows.show(c.id);
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), c.name);
        EXPECT_EQ(reader->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(window->windowTitle(), "Kurssiralli");
    }
}

// The reader gets each price with the way it went last month, in its value
// and in the text that its review reads, while the field shows the price alone.
TEST_F(Spoken, EveryPriceFieldSaysWhichWayThePriceWent) {
    struct Case {
        std::string_view field;
        QString shown;
        QString read;
    };
    auto expectFields = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            auto* field = control<QLabel>(WindowId::Board, c.field);
            EXPECT_EQ(field->text(), c.shown);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
            ASSERT_NE(reader, nullptr);
            EXPECT_EQ(reader->text(QAccessible::Value), c.read) << c.field.data();
            ASSERT_NE(reader->textInterface(), nullptr);
            EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
                      c.read);
        }
    };
    expectFields({{CompanyControls[KarkkiKing].price, "3,35", "3,35"},
                  {CompanyControls[Malio].price, "12,05", "12,05"}});
    month({10, 5, 0, 0, 0, 0}, {true, false, true, true, true, true});
    expectFields({{CompanyControls[KarkkiKing].price, "3,45", "3,45, nousi"},
                  {CompanyControls[Malio].price, "12", "12, laski"}});
    month({10, 5, 0, 0, 0, 0}, {false, true, true, true, true, true});
    expectFields({{CompanyControls[KarkkiKing].price, "3,35", "3,35, laski"},
                  {CompanyControls[Malio].price, "12,05", "12,05, nousi"}});
}

} // namespace
